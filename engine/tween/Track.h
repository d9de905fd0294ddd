#pragma once

#include "engine/core/Vector.h"
#include "engine/gfx/Color.h"

namespace tw {

// What one tween animates. The runner calls Begin when the tween starts (after its delay) to
// read the start value, Apply with the eased progress (which may pass 1 for OutBack), and End
// once after the final value. It only calls them while the target is alive.
class Track {
public:
    virtual ~Track() = default;
    virtual void Begin() = 0;
    virtual void Apply(float progress) = 0;
    virtual void End() {}
};

// Unclamped, so eases may overshoot; lands exactly on `to` at 1 so that finished tweens read
// back the value they were given.
inline float LerpUnclamped(float from, float to, float t) { return t == 1.0f ? to : from + (to - from) * t; }

inline Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t)
{
    return {LerpUnclamped(from.x, to.x, t), LerpUnclamped(from.y, to.y, t), LerpUnclamped(from.z, to.z, t)};
}

inline Color LerpUnclamped(const Color& from, const Color& to, float t)
{
    return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
            LerpUnclamped(from.a, to.a, t)};
}

} // namespace tw
