#pragma once

// Upright quads of the headless rasteriser: rectangles drawn as span copies.

#include "engine/backend/RasterTarget.h"

#include <vector>

namespace tw::raster {

// Two triangles making an upright rectangle whose uvs run along its sides, in one colour: the
// shape of almost every sprite and UI image, drawn without edge functions.
struct UprightQuad {
    float left, top, right, bottom;
    float uLeft, vTop, uRight, vBottom;
    Color color;
};

// Whether the triangles `first` and `second` (three indices each) make an upright quad, and
// which.
bool AsUprightQuad(const std::vector<Vertex>& vertices, const int* first, const int* second, UprightQuad& quad);
// `columns` is scratch space for the texel column of each pixel column.
void DrawUprightQuad(const Target& target, const Texels* texels, const UprightQuad& q, std::vector<int>& columns);

} // namespace tw::raster
