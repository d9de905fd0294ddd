#include "engine/backend/FramePacer.h"

#include <SDL.h>

#include <algorithm>

namespace tw {

double FramePacer::WaitForNextFrame(int targetFrameRate)
{
    std::uint64_t now = SDL_GetTicks64();
    if (last_ == 0) {
        last_ = now;
        due_ = static_cast<double>(now);
        return 1.0 / 60.0;
    }
#if defined(__EMSCRIPTEN__)
    // The browser calls each frame at its display's rate; sleeping would only block the page.
    targetFrameRate = 0;
#endif
    if (targetFrameRate > 0 && targetFrameRate <= 1000) {
        double period = 1000.0 / targetFrameRate;
        due_ += period;
        // After a stall, start counting again from now rather than rushing to catch up.
        if (due_ < static_cast<double>(now) - period) {
            due_ = static_cast<double>(now);
        }
        if (due_ > static_cast<double>(now)) {
            SDL_Delay(static_cast<Uint32>(due_ - static_cast<double>(now)));
            now = SDL_GetTicks64();
        }
    }
    double delta = static_cast<double>(now - last_) / 1000.0;
    last_ = now;
    return std::max(delta, 0.001);
}

double FramePacer::Restart()
{
    std::uint64_t now = SDL_GetTicks64();
    double delta = last_ == 0 ? 1.0 / 60.0 : static_cast<double>(now - last_) / 1000.0;
    last_ = now;
    due_ = static_cast<double>(now);
    return std::max(delta, 0.001);
}

} // namespace tw
