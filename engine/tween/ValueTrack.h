#pragma once

#include "engine/tween/Track.h"

#include <functional>
#include <utility>

namespace tw {

// A value with no target of its own, handed to an action on every step (float or Vec3).
template <typename T>
class ValueTrack final : public Track {
public:
    ValueTrack(T from, T to, std::function<void(T)> onValue) : from_(from), to_(to), onValue_(std::move(onValue)) {}
    void Begin() override {}
    void Apply(float progress) override
    {
        if (onValue_) {
            onValue_(LerpUnclamped(from_, to_, progress));
        }
    }

private:
    T from_, to_;
    std::function<void(T)> onValue_;
};

} // namespace tw
