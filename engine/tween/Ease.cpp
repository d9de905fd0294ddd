/*
 * Maps a time fraction to curve progress with one closed formula per curve; the two guards pin
 * both ends, so rounding in a formula cannot shift them.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace tw {

float Eased(Ease ease, float t)
{
    if (!(t > 0.0f)) {
        return 0.0f; // also NaN
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    float u = 1.0f - t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - u * u;
    // Two half parabolas meet at 0.5: t = 0.25 gives 0.125, and t = 0.75 gives u = 0.25 and so
    // 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
    case Ease::OutCubic: return 1.0f - u * u * u;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1.0f - u * u * u * u;
    case Ease::InOutSine: return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * t));
    case Ease::OutBack: {
        // The usual back-out: about 10% past the end before settling.
        constexpr float overshoot = 1.70158f;
        float v = t - 1.0f;
        return 1.0f + (overshoot + 1.0f) * v * v * v + overshoot * v * v;
    }
    }
    return t;
}

} // namespace tw
