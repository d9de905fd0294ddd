#pragma once

#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace tw {

class LifeToken;

// Restart plays every loop from the start; Yoyo plays there and back, and then each leg counts
// as one loop: four loops are there, back, there, back (ending on the start value).
enum class LoopType { Restart, Yoyo };

// A tween's slot and the generation of its use, so that a handle goes stale, rather than
// dangling or steering a newer tween, once its tween has ended.
struct TweenId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; // 0: no tween
};

// What every tween handle can do. All calls are safe on an ended or empty handle: they do nothing.
class TweenHandleBase {
public:
    // Not yet completed or killed.
    bool IsActive() const;
    // Active and not paused (a tween waiting out its delay is playing).
    bool IsPlaying() const;
    // Ends the tween; with `complete`, first jumps to its final value and runs its completion
    // (an endless loop ends at the end of its current loop).
    void Kill(bool complete = false) const;
    void Pause() const;
    void Play() const;
    TweenId id() const { return id_; }

protected:
    TweenHandleBase() = default;
    explicit TweenHandleBase(TweenId id) : id_(id) {}

    void ApplyEase(Ease ease) const;
    void ApplyDelay(float seconds) const;
    void ApplyLoops(int count, LoopType type) const;
    void ApplyUnscaled(bool unscaled) const;
    void ApplyLink(const LifeToken& token) const;
    void ApplyOnComplete(std::function<void()> action) const;
    void ApplyOnUpdate(std::function<void()> action) const;

    TweenId id_;
};

// The fluent options, returning the handle's own type so that chains keep going. Options are
// meant to be set when the tween is made, before it starts (and before it joins a sequence).
template <typename Self>
class TweenHandle : public TweenHandleBase {
public:
    Self& SetEase(Ease ease) { ApplyEase(ease); return self(); }
    Self& SetDelay(float seconds) { ApplyDelay(seconds); return self(); }
    // count -1 loops for ever.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) { ApplyLoops(count, type); return self(); }
    // Runs on unscaled time, so it goes on while the time scale is 0.
    Self& SetUnscaled(bool unscaled = true) { ApplyUnscaled(unscaled); return self(); }
    // Dies with this object as well as with its target (for value tweens and sequences that
    // touch a screen).
    Self& LinkTo(const LifeToken& token) { ApplyLink(token); return self(); }
    // Once, after the final value is applied. Not run when the tween is killed or its target dies.
    Self& OnComplete(std::function<void()> action) { ApplyOnComplete(std::move(action)); return self(); }
    // After every step's value is applied.
    Self& OnUpdate(std::function<void()> action) { ApplyOnUpdate(std::move(action)); return self(); }

protected:
    using TweenHandleBase::TweenHandleBase;

private:
    Self& self() { return static_cast<Self&>(*this); }
};

class Tween final : public TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenId id) : TweenHandle(id) {}
};

// A timeline of tweens and callbacks that is itself a tween. Items are placed when added:
// Append after everything so far, Join alongside the item appended last, Insert at a time.
// A tween added to a sequence is driven by it and starts when the sequence reaches it.
// Callbacks run when play passes them going forward (on every loop of a Restart loop).
// A sequence is not tied to its items' targets: an item whose target dies is skipped and the
// sequence plays on; link the sequence to an object to end it with that object.
class Sequence final : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : TweenHandle(id) {}

    Sequence& Append(Tween tween);
    Sequence& Join(Tween tween);
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

    operator Tween() const { return Tween(id_); }
};

} // namespace tw
