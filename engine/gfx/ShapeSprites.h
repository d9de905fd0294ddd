#pragma once

#include "engine/gfx/Color.h"
#include "engine/gfx/Texture.h"

#include <memory>

namespace tw {

// Sprites drawn at run time with smooth (anti-aliased) edges, white unless told otherwise so that
// a renderer's tint colours them. Sizes are in texture pixels; each result is cached by its
// parameters, so asking twice gives the same sprite. The pivot is the centre.
class ShapeSprites {
public:
    static std::shared_ptr<Sprite> Circle(int diameter, float pixelsPerUnit = 100);
    // A band between the two radii (inner may be 0, which gives a disc).
    static std::shared_ptr<Sprite> Ring(float outerRadius, float innerRadius, float pixelsPerUnit = 100);
    static std::shared_ptr<Sprite> RoundedRect(int width, int height, float radius, float pixelsPerUnit = 100);
    // An ellipse filling the texture whose alpha falls to 0 over `softness` pixels at its rim.
    static std::shared_ptr<Sprite> SoftBlob(int width, int height, float softness, float pixelsPerUnit = 100);
    // From `top` at the top row to `bottom` at the bottom row.
    static std::shared_ptr<Sprite> VerticalGradient(int width, int height, Color top, Color bottom,
                                                    float pixelsPerUnit = 100);

    static void ClearCache();
};

} // namespace tw
