/*
 * Carries handle calls to the runner. A handle holds just an id, so each call looks the record up
 * anew, and once the tween has ended the lookup gives null and the call does nothing. Option calls
 * write straight into the record, while Kill and the sequence calls go through the runner, which
 * has lists of its own to keep in step.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Ref.h"
#include "engine/tween/TweenRunner.h"

#include <algorithm>

namespace tw {
namespace {

TweenRunner::Record* Live(TweenId id) { return TweenRunner::Get().Find(id); }

} // namespace

bool TweenHandleBase::IsActive() const { return Live(id_) != nullptr; }

bool TweenHandleBase::IsPlaying() const
{
    auto* r = Live(id_);
    return r && !r->paused;
}

void TweenHandleBase::Kill(bool complete) const { TweenRunner::Get().Kill(id_, complete); }

void TweenHandleBase::Pause() const
{
    if (auto* r = Live(id_)) {
        // The record stays live, so IsActive still holds. Only the runner's per-frame clock heeds
        // the flag; a tween inside a sequence follows the sequence's time.
        r->paused = true;
    }
}

void TweenHandleBase::Play() const
{
    if (auto* r = Live(id_)) {
        r->paused = false;
    }
}

void TweenHandleBase::ApplyEase(Ease ease) const
{
    if (auto* r = Live(id_)) {
        r->ease = ease;
    }
}

void TweenHandleBase::ApplyDelay(float seconds) const
{
    if (auto* r = Live(id_)) {
        // With 0 as the first argument, max also turns a NaN into 0.
        r->delay = std::max(0.0f, seconds);
    }
}

void TweenHandleBase::ApplyLoops(int count, LoopType type) const
{
    if (auto* r = Live(id_)) {
        // Any negative count means endless and is stored as -1; 0 becomes 1.
        r->loops = count < 0 ? -1 : std::max(count, 1);
        r->loopType = type;
    }
}

void TweenHandleBase::ApplyUnscaled(bool unscaled) const
{
    if (auto* r = Live(id_)) {
        r->unscaled = unscaled;
    }
}

void TweenHandleBase::ApplyLink(const LifeToken& token) const
{
    if (auto* r = Live(id_)) {
        // The record shares the flag, so it can still be read after the token itself is gone.
        r->linkAlive = token.Flag();
    }
}

void TweenHandleBase::ApplyOnComplete(std::function<void()> action) const
{
    if (auto* r = Live(id_)) {
        r->onComplete = std::move(action);
    }
}

void TweenHandleBase::ApplyOnUpdate(std::function<void()> action) const
{
    if (auto* r = Live(id_)) {
        r->onUpdate = std::move(action);
    }
}

Sequence& Sequence::Append(Tween tween)
{
    // A refused item is only logged, so the chain goes on either way.
    TweenRunner::Get().AddToSequence(id_, tween.id(), TweenRunner::Placement::Append);
    return *this;
}

Sequence& Sequence::Join(Tween tween)
{
    TweenRunner::Get().AddToSequence(id_, tween.id(), TweenRunner::Placement::Join);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween)
{
    TweenRunner::Get().AddToSequence(id_, tween.id(), TweenRunner::Placement::Insert, atSeconds);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    TweenRunner::Get().AddIntervalToSequence(id_, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    TweenRunner::Get().AddCallbackToSequence(id_, std::move(callback));
    return *this;
}

} // namespace tw
