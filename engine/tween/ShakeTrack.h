#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Track.h"

#include <vector>

namespace tw {

// Shakes the local rotation about its start: `vibrato` swings per second, each swing turning
// back by 180 degrees give or take up to `randomness`, at most `strength` degrees per axis,
// shrinking linearly to nothing when fading out. It ends exactly on the start rotation.
class ShakeTrack final : public Track {
public:
    ShakeTrack(Transform& target, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut);
    void Begin() override { from_ = target_.localEulerAngles(); }
    void Apply(float progress) override;

private:
    Transform& target_;
    Vec3 from_{};
    std::vector<Vec3> swings_; // offsets from the start, first and last zero
};

} // namespace tw
