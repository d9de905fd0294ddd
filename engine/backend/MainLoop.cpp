#include "engine/backend/MainLoop.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace tw {

#if defined(__EMSCRIPTEN__)
namespace {

std::function<bool()>& PageFrame()
{
    static std::function<bool()> frame;
    return frame;
}

void OnAnimationFrame()
{
    if (!PageFrame()()) {
        emscripten_cancel_main_loop();
    }
}

} // namespace

void RunEveryFrame(std::function<bool()> frame)
{
    PageFrame() = std::move(frame);
    // Frames at the display's rate; the call returns so that the page's start-up can finish.
    emscripten_set_main_loop(OnAnimationFrame, 0, false);
}
#else
void RunEveryFrame(std::function<bool()> frame)
{
    while (frame()) {
    }
}
#endif

} // namespace tw
