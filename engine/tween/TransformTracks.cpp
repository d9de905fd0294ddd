/*
 * Reads a transform's start value in Begin and writes a blend of it and the goal in each Apply.
 * Begin must come first, as Apply relies on the value it stored. Rotations also work out their end
 * angles there and fold the result in End.
 */
#include "engine/tween/TransformTracks.h"

#include <cmath>

namespace tw {
namespace {

float& Coordinate(Vec3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

float FoldAngle(float degrees)
{
    float folded = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input: -90 stays -90 and becomes 270 here.
    if (folded < 0.0f) {
        folded += 360.0f;
    }
    // fmod of a tiny negative angle plus 360 rounds to 360 itself.
    return folded >= 360.0f ? 0.0f : folded;
}

} // namespace

void MoveTrack::Begin() { from_ = space_ == Space::World ? target_.position() : target_.localPosition(); }

void MoveTrack::Apply(float progress)
{
    Vec3 at = LerpUnclamped(from_, to_, progress);
    if (space_ == Space::World) {
        target_.SetPosition(at);
    } else {
        target_.SetLocalPosition(at);
    }
}

void LocalAxisTrack::Begin()
{
    Vec3 p = target_.localPosition();
    from_ = Coordinate(p, axis_);
}

void LocalAxisTrack::Apply(float progress)
{
    // Read afresh on each step, so that changes to the other two coordinates survive the write.
    Vec3 p = target_.localPosition();
    Coordinate(p, axis_) = LerpUnclamped(from_, to_, progress);
    target_.SetLocalPosition(p);
}

void RotateTrack::Begin()
{
    from_ = target_.localEulerAngles();
    if (mode_ == RotateMode::FullTurn) {
        end_ = to_;
    } else {
        // From 350 to 10 the difference is +20, so the end is 370, and End folds it to 10.
        end_ = {from_.x + math::DeltaAngle(from_.x, to_.x), from_.y + math::DeltaAngle(from_.y, to_.y),
                from_.z + math::DeltaAngle(from_.z, to_.z)};
    }
}

void RotateTrack::End()
{
    Vec3 e = target_.localEulerAngles();
    target_.SetLocalEulerAngles({FoldAngle(e.x), FoldAngle(e.y), FoldAngle(e.z)});
}

} // namespace tw
