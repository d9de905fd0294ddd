#pragma once

#include "engine/core/Ref.h"
#include "engine/gfx/Color.h"
#include "engine/tween/Track.h"

#include <concepts>

namespace tw {

// Anything that dies with a life token can be a tween target.
template <typename C>
concept TweenTarget = requires(const C& c) {
    { c.Token() } -> std::same_as<const LifeToken&>;
};

// Tinted things: sprite renderers, images, texts.
template <typename C>
concept ColorTarget = TweenTarget<C> && requires(C& c, const C& cc, Color color) {
    { cc.color() } -> std::convertible_to<Color>;
    c.SetColor(color);
};

// Opacity groups.
template <typename C>
concept AlphaTarget = TweenTarget<C> && requires(C& c, const C& cc, float alpha) {
    { cc.alpha() } -> std::convertible_to<float>;
    c.SetAlpha(alpha);
};

template <AlphaTarget C>
class AlphaTrack final : public Track {
public:
    AlphaTrack(C& target, float to) : target_(target), to_(to) {}
    void Begin() override { from_ = target_.alpha(); }
    void Apply(float progress) override { target_.SetAlpha(LerpUnclamped(from_, to_, progress)); }

private:
    C& target_;
    float from_ = 0, to_;
};

// Fades only the alpha of a colour: a tint changed meanwhile by other code is kept.
template <ColorTarget C>
class ColorAlphaTrack final : public Track {
public:
    ColorAlphaTrack(C& target, float to) : target_(target), to_(to) {}
    void Begin() override { from_ = Color(target_.color()).a; }
    void Apply(float progress) override
    {
        Color c = target_.color();
        c.a = LerpUnclamped(from_, to_, progress);
        target_.SetColor(c);
    }

private:
    C& target_;
    float from_ = 0, to_;
};

template <ColorTarget C>
class ColorTrack final : public Track {
public:
    ColorTrack(C& target, Color to) : target_(target), to_(to) {}
    void Begin() override { from_ = target_.color(); }
    void Apply(float progress) override { target_.SetColor(LerpUnclamped(from_, to_, progress)); }

private:
    C& target_;
    Color from_{}, to_;
};

} // namespace tw
