#pragma once

#include "engine/gfx/RenderDevice.h"
#include "engine/gfx/WorldDrawable.h"

#include <vector>

namespace tw {

class Camera;

// Draws every active world drawable (sprites, particle bursts) through the main camera,
// furthest first: a larger world z is further away; equal depths go by sorting order, then
// by hierarchy order. Neighbouring quads of one texture share a single draw call. The
// camera's background goes first, over the whole output; the world is clipped to its viewport.
class WorldRenderer {
public:
    // Draws nothing when there is no main camera.
    void Draw(RenderDevice& device);
    void Draw(RenderDevice& device, const Camera& camera);

    // The quads of the last Draw, in drawing order (for tests and the QA dump).
    const std::vector<WorldQuad>& lastQuads() const { return quads_; }

private:
    std::vector<WorldQuad> quads_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace tw
