/*
 * Drives all tweens from one table of records. Each frame Advance moves the clocks of live records
 * that no sequence holds, and Goto turns that time into a loop number and an eased progress. A
 * plain tween passes the progress to its track; a sequence passes it to GotoTimeline, which calls
 * Goto for its items, so nesting is plain recursion. An ended record is only marked dead, which
 * makes its handles stale at once; Sweep frees its slot when the outermost Busy scope closes.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tw {
namespace {

// Float frame steps: 24 steps of 1/60 s must finish a 0.4 s tween on the 24th frame.
constexpr double Slack = 1e-6;

} // namespace

// Records are only recycled when no user code is running, so a completion that kills its own
// tween (or its sequence) never destroys the function it is running in.
class TweenRunner::Busy {
public:
    explicit Busy(TweenRunner& runner) : runner_(runner) { ++runner_.depth_; }
    ~Busy()
    {
        // A completion that calls Kill during Advance brings the depth to 2; its scope ends at 1,
        // so the sweep waits for Advance's own end.
        if (--runner_.depth_ == 0) {
            runner_.Sweep();
        }
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    TweenRunner& runner_;
};

TweenRunner& TweenRunner::Get()
{
    static TweenRunner runner;
    return runner;
}

TweenRunner::TweenRunner()
{
    auto& engine = Engine::Get();
    engine.AddHook(FrameHook::Tweens, [this] { Advance(); });
    engine.AddResetHook([this] { Clear(); });
}

// Takes a freed slot if there is one, else adds a record. Records sit behind pointers, so a Record
// reference held during a callback survives the growth of the table.
std::uint32_t TweenRunner::Allocate()
{
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(records_.size());
        records_.push_back(std::make_unique<Record>());
    }
    Record& r = *records_[index];
    r.state = Record::State::Live;
    r.createdFrame = Time::frameCount;
    return index;
}

TweenId TweenRunner::Create(std::unique_ptr<Track> track, float duration, const LifeToken* target, const void* key,
                            const GameObject* owner)
{
    if (!(duration >= 0.0f)) {
        Log::Warning("tween: bad duration; it ends at once");
        duration = 0.0f;
    }
    std::uint32_t index = Allocate();
    Record& r = *records_[index];
    r.track = std::move(track);
    r.duration = duration;
    if (target) {
        r.targetAlive = target->Flag();
    }
    r.key = key;
    r.owner = owner;
    active_.push_back(index);
    return IdOf(index);
}

TweenId TweenRunner::CreateSequence()
{
    std::uint32_t index = Allocate();
    Record& r = *records_[index];
    r.isSequence = true;
    r.ease = Ease::Linear;
    active_.push_back(index);
    return IdOf(index);
}

TweenRunner::Record* TweenRunner::Find(TweenId id)
{
    if (id.generation == 0 || id.index >= records_.size()) {
        return nullptr;
    }
    Record& r = *records_[id.index];
    return r.generation == id.generation && r.state == Record::State::Live ? &r : nullptr;
}

void TweenRunner::AddToSequence(TweenId sequence, TweenId item, Placement placement, double atSeconds)
{
    Record* s = Find(sequence);
    Record* child = Find(item);
    if (!s || !s->isSequence) {
        Log::Warning("tween: adding to a sequence that is not live; ignored");
        return;
    }
    // The elapsed test catches a tween still waiting out its delay, which has used up time but not
    // begun.
    if (!child || child == s || child->parent >= 0 || child->begun || child->elapsed > 0) {
        Log::Warning("tween: only a fresh tween can join a sequence; ignored");
        return;
    }
    if (s->begun || s->elapsed > 0) {
        Log::Warning("tween: the sequence is already playing; item ignored");
        return;
    }
    for (const Record* up = s; up->parent >= 0; up = records_[static_cast<std::size_t>(up->parent)].get()) {
        if (records_[static_cast<std::size_t>(up->parent)].get() == child) {
            Log::Warning("tween: a sequence cannot hold itself; ignored");
            return;
        }
    }
    if (child->loops < 0) {
        Log::Warning("tween: an endless loop cannot join a sequence; it plays once");
        child->loops = 1;
    }
    double span = Span(*child);
    double start = placement == Placement::Append ? s->cursor
                 : placement == Placement::Join   ? s->lastStart
                                                  : std::max(0.0, atSeconds);
    // Append 0.5 s and then Join 0.8 s: both start at 0, the cursor moves to 0.8, and the next
    // Append starts there.
    s->lastStart = start;
    s->cursor = std::max(s->cursor, start + span);
    s->duration = s->cursor;
    child->parent = sequence.index;
    // upper_bound puts an item behind those with the same start, so ties play in the order they
    // were added. GotoTimeline relies on this sorting to stop early.
    auto at = std::upper_bound(s->children.begin(), s->children.end(), start,
                               [](double t, const Child& c) { return t < c.start; });
    s->children.insert(at, Child{item.index, start, span});
    activeDirty_ = true;
}

void TweenRunner::AddIntervalToSequence(TweenId sequence, double seconds)
{
    Record* s = Find(sequence);
    if (!s || !s->isSequence || s->begun || s->elapsed > 0) {
        Log::Warning("tween: interval for a sequence that is not live or already playing; ignored");
        return;
    }
    // Just moves the cursor: no item stands for the gap, and a Join after it still lines up with
    // the item before it.
    s->cursor += std::max(0.0, seconds);
    s->duration = s->cursor;
}

void TweenRunner::AddCallbackToSequence(TweenId sequence, std::function<void()> callback)
{
    if (!Find(sequence)) {
        Log::Warning("tween: callback for a sequence that is not live; ignored");
        return;
    }
    // A callback is a record with no track and zero duration, which ends the moment the timeline
    // reaches it and so runs its onComplete. It never enters active_.
    TweenId item = IdOf(Allocate());
    Record& r = *records_[item.index];
    r.onComplete = std::move(callback);
    AddToSequence(sequence, item, Placement::Append);
    // Still without a parent, so the sequence refused it. Advance would never come across this
    // record, so its slot is given back here.
    if (r.parent < 0) {
        MarkDead(item.index);
        if (depth_ == 0) {
            Sweep();
        }
    }
}

bool TweenRunner::TargetsAlive(const Record& r) const
{
    return (!r.targetAlive || *r.targetAlive) && (!r.linkAlive || *r.linkAlive);
}

double TweenRunner::Span(const Record& r) const
{
    if (r.loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    // The delay is served once, not per loop: 0.5 s of delay and three loops of 2 s make 6.5 s.
    return r.delay + r.loops * r.duration;
}

bool TweenRunner::HasLive() const
{
    return std::any_of(active_.begin(), active_.end(),
                       [&](std::uint32_t i) { return records_[i]->state == Record::State::Live; });
}

void TweenRunner::Advance()
{
    Busy busy(*this);
    const int frame = Time::frameCount;
    // Tweens started by completions during this pass wait for the next frame.
    const std::size_t count = active_.size();
    // Walked by position because a completion may append to active_ and move its storage. Nothing
    // is erased meanwhile, as sweeping waits for the Busy scope.
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t index = active_[i];
        Record& r = *records_[index];
        if (r.state != Record::State::Live || r.parent >= 0 || r.paused || r.createdFrame >= frame) {
            continue;
        }
        if (!TargetsAlive(r)) {
            MarkDead(index);
            continue;
        }
        r.elapsed += r.unscaled ? Time::unscaledDeltaTime : Time::deltaTime;
        if (Goto(index, r.elapsed)) {
            Finish(index);
        }
    }
}

// Returns true only on the call that first reaches the end, so callers run a completion once per
// pass; going back before the end, or Rewind, arms it again.
bool TweenRunner::Goto(std::uint32_t index, double time)
{
    Record& r = *records_[index];
    if (!TargetsAlive(r)) {
        MarkDead(index);
        return false;
    }
    if (time + Slack < r.delay) {
        if (r.begun) {
            Rewind(index);
        }
        return false;
    }
    if (!r.begun) {
        // Set once and kept through rewinds, so every loop starts from the value first read, not
        // from where the last loop ended.
        r.begun = true;
        if (r.track) {
            r.track->Begin();
        }
    }
    double active = std::max(0.0, time - r.delay);
    // Testing the duration first keeps the divisions below from dividing by zero; it also ends an
    // endless loop of no length.
    bool finished = r.duration <= 0 || (r.loops >= 0 && active + Slack >= r.loops * r.duration);
    int leg = 0;
    double legTime = 1;
    if (finished) {
        leg = std::max(r.loops - 1, 0);
    } else {
        // With a duration of 2 s, an active time of 5 s falls in leg 2 at (5 - 4) / 2 = 0.5.
        leg = static_cast<int>(std::floor(active / r.duration));
        legTime = std::clamp((active - leg * r.duration) / r.duration, 0.0, 1.0);
    }
    if (r.isSequence) {
        // Close every loop passed over in this step, so that no callback of it is skipped.
        for (int passed = r.leg; passed < leg; ++passed) {
            bool back = r.loopType == LoopType::Yoyo && passed % 2 == 1;
            GotoTimeline(index, back ? 0.0 : r.duration);
            if (r.state != Record::State::Live) {
                return false;
            }
            if (r.loopType == LoopType::Restart) {
                // Every item starts at 0 or later, so -1 lies before them all and rewinds each
                // begun one, ready to complete again in the next loop.
                GotoTimeline(index, -1.0);
            }
        }
    }
    r.leg = leg;
    // Four yoyo loops end on leg 3 with legTime 1, which turns into 0: the start value.
    bool backward = r.loopType == LoopType::Yoyo && leg % 2 == 1;
    float eased = Eased(r.ease, static_cast<float>(backward ? 1.0 - legTime : legTime));
    if (r.isSequence) {
        // Clamped because an OutBack ease would carry the timeline past its end.
        GotoTimeline(index, std::clamp(static_cast<double>(eased), 0.0, 1.0) * r.duration);
    } else if (r.track) {
        r.track->Apply(eased);
    }
    if (r.state != Record::State::Live) {
        return false;
    }
    if (!TargetsAlive(r)) {
        MarkDead(index);
        return false;
    }
    bool justFinished = finished && !r.completed;
    r.completed = finished;
    if (justFinished && r.track) {
        r.track->End();
    }
    if (r.onUpdate) {
        r.onUpdate();
    }
    // onUpdate may have killed the tween, and then its completion must not run.
    return justFinished && r.state == Record::State::Live;
}

void TweenRunner::GotoTimeline(std::uint32_t index, double to)
{
    Record& s = *records_[index];
    bool forward = to >= s.position;
    s.position = to;
    const std::size_t count = s.children.size();
    if (forward) {
        for (std::size_t i = 0; i < count && s.state == Record::State::Live; ++i) {
            Child c = s.children[i];
            double local = to - c.start;
            if (local + Slack < 0) {
                break; // children are kept in order of start
            }
            Record& child = *records_[c.index];
            if (child.state != Record::State::Live || (child.completed && local >= c.span)) {
                continue;
            }
            // A large step may pass the item, so its time is cut to its span: start 0.2, span 0.3
            // and a timeline at 1.0 give 0.3, its end. onComplete is called in place and the item
            // stays live, since the timeline may come back over it.
            if (Goto(c.index, std::min(local, c.span)) && child.onComplete) {
                child.onComplete();
            }
        }
        return;
    }
    // Backwards (a yoyo's return leg, or the rewind of a restart): latest first, no callbacks.
    for (std::size_t i = count; i-- > 0 && s.state == Record::State::Live;) {
        // The order matters when items share a target: the earliest one's start value is then
        // written last and stays.
        Child c = s.children[i];
        Record& child = *records_[c.index];
        if (child.state != Record::State::Live || !child.begun) {
            continue;
        }
        double local = to - c.start;
        if (local <= Slack) {
            Rewind(c.index);
        } else {
            Goto(c.index, std::min(local, c.span));
        }
    }
}

void TweenRunner::Rewind(std::uint32_t index)
{
    Record& r = *records_[index];
    r.completed = false;
    r.leg = 0;
    if (r.isSequence) {
        GotoTimeline(index, -1.0);
    } else if (r.track && TargetsAlive(r)) {
        r.track->Apply(Eased(r.ease, 0.0f));
    }
}

void TweenRunner::Finish(std::uint32_t index)
{
    Record& r = *records_[index];
    if (r.state != Record::State::Live) {
        return;
    }
    // Ended before its completion runs: the completion sees it inactive and may start another.
    auto action = std::move(r.onComplete);
    MarkDead(index);
    if (action) {
        action();
    }
}

void TweenRunner::CompleteNow(std::uint32_t index)
{
    Record& r = *records_[index];
    if (r.loops < 0) {
        // An endless tween in leg 2 gets 3 loops, so Span stops at the end of the current one.
        r.loops = r.leg + 1;
    }
    bool reachedEnd = Goto(index, Span(r));
    if (r.state != Record::State::Live) {
        return;
    }
    if (r.parent < 0) {
        Finish(index);
        return;
    }
    // reachedEnd is false when the sequence had already played this item to its end, so its
    // completion does not run twice.
    if (reachedEnd && r.onComplete) {
        r.onComplete();
    }
    MarkDead(index);
}

void TweenRunner::MarkDead(std::uint32_t index)
{
    Record& r = *records_[index];
    // A second entry in dead_ would put the slot into free_ twice, and two tweens would share it.
    if (r.state != Record::State::Live) {
        return;
    }
    r.state = Record::State::Dead;
    if (++r.generation == 0) {
        r.generation = 1;
    }
    dead_.push_back(index);
    for (const Child& c : r.children) {
        MarkDead(c.index);
    }
}

void TweenRunner::Kill(TweenId id, bool complete)
{
    Busy busy(*this);
    if (!Find(id)) {
        return;
    }
    if (complete) {
        CompleteNow(id.index);
    } else {
        MarkDead(id.index);
    }
}

// Goes through all records rather than active_, so items inside sequences are matched too.
void TweenRunner::KillIf(bool complete, const std::function<bool(const Record&)>& match)
{
    Busy busy(*this);
    // Tweens that completions start meanwhile are left alone.
    const std::size_t count = records_.size();
    for (std::uint32_t i = 0; i < count; ++i) {
        const Record& r = *records_[i];
        if (r.state != Record::State::Live || !TargetsAlive(r) || !match(r)) {
            continue;
        }
        if (complete) {
            CompleteNow(i);
        } else {
            MarkDead(i);
        }
    }
}

void TweenRunner::KillOwnedBy(const GameObject& owner, bool complete)
{
    // A sequence has no owner of its own: its items for this object end, and the sequence plays
    // on.
    KillIf(complete, [&](const Record& r) { return r.owner == &owner; });
}

void TweenRunner::KillTarget(const void* key, bool complete)
{
    KillIf(complete, [&](const Record& r) { return r.key == key; });
}

void TweenRunner::Sweep()
{
    if (dead_.empty() && !activeDirty_) {
        return;
    }
    for (std::uint32_t index : dead_) {
        Record& r = *records_[index];
        std::uint32_t generation = r.generation;
        // Destroys the track and callbacks; the generation is put back so that old handles keep
        // failing in Find.
        r = Record{};
        r.generation = generation;
        free_.push_back(index);
    }
    dead_.clear();
    std::erase_if(active_, [this](std::uint32_t index) {
        const Record& r = *records_[index];
        return r.state != Record::State::Live || r.parent >= 0;
    });
    activeDirty_ = false;
}

void TweenRunner::Clear()
{
    // No completions run here. Called from within a callback, this only marks the records, and the
    // sweep waits for the outer scope.
    Busy busy(*this);
    for (std::uint32_t i = 0; i < records_.size(); ++i) {
        MarkDead(i);
    }
}

} // namespace tw
