#pragma once

#include "engine/gfx/RenderDevice.h"

#include <vector>

namespace tw {

// A textured quad as a copy of a rectangle of the texture: the form in which a software renderer
// scales and turns a picture with filtering (its triangles only take the nearest texel).
struct QuadCopy {
    PixelRect source;                          // texels, top row first
    float x = 0, y = 0, width = 0, height = 0; // where the unturned picture lands, in output pixels
    double degrees = 0;                        // turned clockwise about its centre
    bool flipX = false, flipY = false;
    Color color = Color::White();
};

// The copies that draw these triangles alike, when every pair of them is a quad laid out as
// RenderDevice::DrawQuad makes it: one colour, a rectangle on screen, whole texels at its corners.
// False otherwise (the triangles must be drawn as they are).
bool AsQuadCopies(const std::vector<Vertex>& vertices, const std::vector<int>& indices, int textureWidth,
                  int textureHeight, std::vector<QuadCopy>& copies);

// SDL's software renderer cuts an upright rectangle's corner and its size to whole pixels apart,
// so two rectangles that share an edge can both cover the pixels along it: a dark seam where two
// pieces of a veil meet. Rounding each edge to whole pixels first makes neighbours meet exactly.
// Quads in DrawQuad's order that are not upright rectangles, and turned copies, keep their shape.
void SnapUprightEdges(std::vector<Vertex>& vertices, const std::vector<int>& indices);
void SnapUprightEdges(QuadCopy& copy);

} // namespace tw
