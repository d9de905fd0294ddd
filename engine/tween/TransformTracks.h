#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Track.h"

namespace tw {

// Which way a rotation goes. Shortest takes each axis by its shortest signed difference
// (350 to 10 is +20); FullTurn goes literally from the start value to the end value (0 to 360
// is one whole turn, 350 to 10 is -340).
enum class RotateMode { Shortest, FullTurn };

enum class Space { World, Local };

class MoveTrack final : public Track {
public:
    MoveTrack(Transform& target, Vec3 to, Space space) : target_(target), to_(to), space_(space) {}
    void Begin() override;
    void Apply(float progress) override;

private:
    Transform& target_;
    Vec3 from_{}, to_;
    Space space_;
};

// One coordinate of the local position; the other two stay free for other code or tweens.
class LocalAxisTrack final : public Track {
public:
    LocalAxisTrack(Transform& target, int axis, float to) : target_(target), axis_(axis), to_(to) {}
    void Begin() override;
    void Apply(float progress) override;

private:
    Transform& target_;
    int axis_;
    float from_ = 0, to_;
};

class ScaleTrack final : public Track {
public:
    ScaleTrack(Transform& target, Vec3 to) : target_(target), to_(to) {}
    void Begin() override { from_ = target_.localScale(); }
    void Apply(float progress) override { target_.SetLocalScale(LerpUnclamped(from_, to_, progress)); }

private:
    Transform& target_;
    Vec3 from_{}, to_;
};

// Local Euler angles. Every rotation ends with its angles folded into [0, 360), as an engine
// that keeps rotations as quaternions would read them back: after a full turn to 360 the angle
// reads 0, so a following full turn to -360 is exactly one turn back.
class RotateTrack final : public Track {
public:
    RotateTrack(Transform& target, Vec3 to, RotateMode mode) : target_(target), to_(to), mode_(mode) {}
    void Begin() override;
    void Apply(float progress) override { target_.SetLocalEulerAngles(LerpUnclamped(from_, end_, progress)); }
    void End() override;

private:
    Transform& target_;
    Vec3 from_{}, end_{}, to_;
    RotateMode mode_;
};

} // namespace tw
