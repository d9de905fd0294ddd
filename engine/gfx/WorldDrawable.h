#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/Texture.h"

#include <vector>

namespace tw {

class Camera;

// One textured quad of the world, already placed on screen.
struct WorldQuad {
    const Texture* texture = nullptr;
    Vec2 corners[4]; // screen pixels: top-left, top-right, bottom-right, bottom-left
    Vec2 uvMin{0, 0}, uvMax{1, 1};
    Color color = Color::White();
    float depth = 0;      // world z; larger is further away
    int sortingOrder = 0; // higher is drawn later among equal depths
    int sequence = 0;     // hierarchy order, filled in by the renderer
};

// A component the world renderer asks for quads each frame.
class WorldDrawable : public Component {
public:
    virtual void CollectQuads(const Camera& camera, std::vector<WorldQuad>& out) const = 0;
    int sortingOrder = 0;
};

// Corners of a sprite's rectangle placed at `position`, turned by `angleZ` degrees and scaled,
// as seen by `camera`. `uvMin`/`uvMax` address the device texture (top-left origin).
void PlaceSprite(const Sprite& sprite, const Camera& camera, Vec3 position, float angleZ, Vec2 scale,
                 WorldQuad& quad);

} // namespace tw
