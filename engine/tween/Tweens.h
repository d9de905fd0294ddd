#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/FadeTracks.h"
#include "engine/tween/TransformTracks.h"
#include "engine/tween/Tween.h"

#include <concepts>
#include <functional>
#include <memory>

namespace tw {

// Starting tweens. Transform tweens die with the transform's object, fades and colour tweens
// with their component; value tweens live until they end (or LinkTo an object). A tween made
// during a frame applies its first value in the next frame's Tweens phase, with that frame's delta.
//   Tweens::MoveLocalY(keyTrans, 1.5f, 0.4f);
//   Tweens::Rotate(spin, {0, 0, 360}, 0.4f, RotateMode::FullTurn).OnComplete([this] { Hide(); });
class Tweens {
public:
    static Tween Move(Transform& target, Vec3 to, float duration);
    static Tween MoveLocal(Transform& target, Vec3 to, float duration);
    static Tween MoveLocalX(Transform& target, float to, float duration);
    static Tween MoveLocalY(Transform& target, float to, float duration);
    static Tween MoveLocalZ(Transform& target, float to, float duration);
    // Local Euler angles in degrees; see RotateMode, and RotateTrack for the angles left at the end.
    static Tween Rotate(Transform& target, Vec3 to, float duration, RotateMode mode = RotateMode::Shortest);
    static Tween Scale(Transform& target, Vec3 to, float duration);
    static Tween Scale(Transform& target, float to, float duration) { return Scale(target, Vec3{to, to, to}, duration); }
    // strength in degrees per axis; vibrato in swings per second; randomness 0 to 180 degrees.
    static Tween ShakeRotation(Transform& target, float duration, Vec3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);

    // Opacity groups fade their alpha; tinted things the alpha of their colour.
    template <AlphaTarget C>
    static Tween Fade(C& target, float alpha, float duration)
    {
        return StartOn(target, std::make_unique<AlphaTrack<C>>(target, alpha), duration);
    }
    template <ColorTarget C>
        requires(!AlphaTarget<C>)
    static Tween Fade(C& target, float alpha, float duration)
    {
        return StartOn(target, std::make_unique<ColorAlphaTrack<C>>(target, alpha), duration);
    }
    template <ColorTarget C>
    static Tween ColorTo(C& target, Color to, float duration)
    {
        return StartOn(target, std::make_unique<ColorTrack<C>>(target, to), duration);
    }

    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
    static Tween Value(Vec3 from, Vec3 to, float duration, std::function<void(Vec3)> onValue);

    static Sequence NewSequence();

    // Every tween of the object's transform and of its components.
    static void Kill(const GameObject& target, bool complete = false);
    // The fades and colour tweens of one component.
    static void Kill(const Component& target, bool complete = false);

private:
    static Tween Start(std::unique_ptr<Track> track, float duration, const LifeToken& target, const void* key,
                       const GameObject* owner);
    static Tween StartOn(Transform& target, std::unique_ptr<Track> track, float duration);

    template <TweenTarget C>
    static Tween StartOn(C& target, std::unique_ptr<Track> track, float duration)
    {
        // Found again by the same address Kill(const Component&) is given.
        if constexpr (std::derived_from<C, Component>) {
            const Component& c = target;
            return Start(std::move(track), duration, c.Token(), &c, &c.gameObject());
        } else {
            return Start(std::move(track), duration, target.Token(), &target, nullptr);
        }
    }
};

} // namespace tw
