#include "engine/ui/UIRenderer.h"

#include "engine/core/Log.h"
#include "engine/gfx/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIWalk.h"

#include <cmath>

namespace tw {

void UIRenderer::Draw(RenderDevice& device)
{
    // Pointer hits are worked out against Screen; a device of another size would draw the UI
    // away from where it is clicked.
    Vec2 size = device.OutputSize();
    if (std::lround(size.x) != Screen::width || std::lround(size.y) != Screen::height) {
        static bool warned = false;
        if (!warned) {
            warned = true;
            Log::Warning("UI drawn on a device of another size than the screen; clicks may miss");
        }
    }
    for (const auto& shown : CollectShownGraphics()) {
        if (shown.alpha <= 0) {
            continue;
        }
        UIDrawContext context{device, shown.alpha};
        shown.graphic->Draw(context);
    }
}

} // namespace tw
