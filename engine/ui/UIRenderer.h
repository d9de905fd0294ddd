#pragma once

#include "engine/gfx/RenderDevice.h"

namespace tw {

// Draws every active canvas, lowest sort order first, over the world. The app calls it in
// the Render hook after the world renderer.
class UIRenderer {
public:
    void Draw(RenderDevice& device);
};

} // namespace tw
