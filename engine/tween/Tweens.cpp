/*
 * Builds the track for a tween and passes it with its duration to TweenRunner, then wraps what the
 * runner creates in a Tween handle. Transform tweens go through StartOn and Start, which attach
 * the object's life token and register the object as both key and owner. Value tweens go straight
 * to the runner with no token, key or owner. The Kill overloads depend on this registration, one
 * going by owner and the other by target address.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/ShakeTrack.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/ValueTrack.h"

namespace tw {

Tween Tweens::Start(std::unique_ptr<Track> track, float duration, const LifeToken& target, const void* key,
                    const GameObject* owner)
{
    return Tween(TweenRunner::Get().Create(std::move(track), duration, &target, key, owner));
}

// The key is the object rather than the transform, so transform tweens are ended through
// Kill(const GameObject&), while Kill(const Component&) serves tweens keyed by a component's
// address.
Tween Tweens::StartOn(Transform& target, std::unique_ptr<Track> track, float duration)
{
    GameObject& object = target.gameObject();
    return Start(std::move(track), duration, object.Token(), &object, &object);
}

Tween Tweens::Move(Transform& target, Vec3 to, float duration)
{
    return StartOn(target, std::make_unique<MoveTrack>(target, to, Space::World), duration);
}

Tween Tweens::MoveLocal(Transform& target, Vec3 to, float duration)
{
    return StartOn(target, std::make_unique<MoveTrack>(target, to, Space::Local), duration);
}

// The index given to LocalAxisTrack picks the axis: 0 for x, 1 for y, 2 for z.
Tween Tweens::MoveLocalX(Transform& target, float to, float duration)
{
    return StartOn(target, std::make_unique<LocalAxisTrack>(target, 0, to), duration);
}

Tween Tweens::MoveLocalY(Transform& target, float to, float duration)
{
    return StartOn(target, std::make_unique<LocalAxisTrack>(target, 1, to), duration);
}

Tween Tweens::MoveLocalZ(Transform& target, float to, float duration)
{
    return StartOn(target, std::make_unique<LocalAxisTrack>(target, 2, to), duration);
}

Tween Tweens::Rotate(Transform& target, Vec3 to, float duration, RotateMode mode)
{
    return StartOn(target, std::make_unique<RotateTrack>(target, to, mode), duration);
}

Tween Tweens::Scale(Transform& target, Vec3 to, float duration)
{
    return StartOn(target, std::make_unique<ScaleTrack>(target, to), duration);
}

Tween Tweens::ShakeRotation(Transform& target, float duration, Vec3 strength, int vibrato, float randomness,
                            bool fadeOut)
{
    // The track and the runner must get the same duration, since the track receives its own copy.
    auto track = std::make_unique<ShakeTrack>(target, duration, strength, vibrato, randomness, fadeOut);
    // Linear easing keeps progress proportional to elapsed time, so the swings are not bunched up
    // at one end.
    return StartOn(target, std::move(track), duration).SetEase(Ease::Linear);
}

Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue)
{
    // An empty onValue is allowed: ValueTrack skips the call and the tween merely runs out its
    // time.
    auto track = std::make_unique<ValueTrack<float>>(from, to, std::move(onValue));
    return Tween(TweenRunner::Get().Create(std::move(track), duration, nullptr, nullptr, nullptr));
}

Tween Tweens::Value(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> onValue)
{
    auto track = std::make_unique<ValueTrack<Vec3>>(from, to, std::move(onValue));
    return Tween(TweenRunner::Get().Create(std::move(track), duration, nullptr, nullptr, nullptr));
}

Sequence Tweens::NewSequence() { return Sequence(TweenRunner::Get().CreateSequence()); }

void Tweens::Kill(const GameObject& target, bool complete) { TweenRunner::Get().KillOwnedBy(target, complete); }

void Tweens::Kill(const Component& target, bool complete) { TweenRunner::Get().KillTarget(&target, complete); }

} // namespace tw
