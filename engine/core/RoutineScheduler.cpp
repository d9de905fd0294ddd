/*
 * Starts, resumes and stops coroutines on behalf of their owning components. Start runs a routine
 * to its first wait, Arm turns that wait into a due time, and ResumeDue or ResumeEndOfFrame runs
 * it on from there, each through Resume. An entry marked stopped stays listed until Sweep, which
 * waits for depth_ to be 0, so loops further up the call stack keep valid indexes and pointers. An
 * entry that is stopped and not running has lost its coroutine frame, so its handle must not be
 * touched.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <limits>

namespace tw {

void Routine::promise_type::unhandled_exception()
{
    failed = true;
    // Rethrown only to reach what(). Since it is caught again here, resume() returns normally and
    // Resume retires the routine.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Start(Component& owner, std::string name, Routine routine)
{
    // Release takes the frame over; otherwise the Routine parameter's destructor would destroy it
    // on return.
    Routine::Handle handle = routine.Release();
    if (!handle) {
        return;
    }
    entries_.push_back(std::make_unique<Entry>(Entry{&owner, std::move(name), handle}));
    // The coroutine is created suspended, so its first stretch runs here, inside Start, and one
    // that finishes without waiting is already over.
    Resume(*entries_.back());
    if (depth_ == 0) {
        Sweep();
    }
}

void RoutineScheduler::Stop(const Component& owner, std::string_view name)
{
    for (auto& e : entries_) {
        if (e->owner == &owner && !e->stopped && e->name == name) {
            e->stopped = true;
            // A running frame cannot be destroyed under its own code; Resume destroys it once
            // control comes back.
            if (!e->running) {
                e->handle.destroy();
            }
        }
    }
}

void RoutineScheduler::StopAll(const Component& owner)
{
    for (auto& e : entries_) {
        if (e->owner == &owner && !e->stopped) {
            e->stopped = true;
            if (!e->running) {
                e->handle.destroy();
            }
        }
    }
}

bool RoutineScheduler::IsRunning(const Component& owner, std::string_view name) const
{
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->owner == &owner && !e->stopped && e->name == name; });
}

std::size_t RoutineScheduler::LiveCount() const
{
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

double RoutineScheduler::SecondsUntilDue() const
{
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& e : entries_) {
        if (e->stopped) {
            continue;
        }
        switch (e->handle.promise().wait.kind) {
        case WaitKind::GameSeconds:
            // Game time stands still at a time scale of 0: such a wait comes when the scale moves.
            if (Time::timeScale > 0) {
                // Game seconds become real ones: 1 s left at a time scale of 0.5 is 2 s.
                soonest = std::min(soonest, std::max(0.0, (e->dueAt - Time::timeExact) / Time::timeScale));
            }
            break;
        case WaitKind::RealSeconds: soonest = std::min(soonest, std::max(0.0, e->dueAt - Time::unscaledTimeExact)); break;
        default: return 0;
        }
    }
    return soonest;
}

void RoutineScheduler::Resume(Entry& entry)
{
    entry.running = true;
    ++depth_;
    entry.handle.resume();
    --depth_;
    entry.running = false;
    // The routine may have stopped itself while running. A finished one is still suspended at its
    // final point, so done() may be asked and the frame must be destroyed by hand.
    if (entry.stopped || entry.handle.done() || entry.handle.promise().failed) {
        entry.stopped = true;
        entry.handle.destroy();
        return;
    }
    Arm(entry);
}

void RoutineScheduler::Arm(Entry& entry)
{
    const WaitRequest& wait = entry.handle.promise().wait;
    // ResumeDue skips entries suspended in the current frame, so even a wait of 0 seconds lasts
    // until the next one.
    entry.suspendedFrame = Time::frameCount;
    switch (wait.kind) {
    case WaitKind::GameSeconds: entry.dueAt = Time::timeExact + wait.seconds; break;
    case WaitKind::RealSeconds: entry.dueAt = Time::unscaledTimeExact + wait.seconds; break;
    default: entry.dueAt = 0; break;
    }
}

void RoutineScheduler::ResumeDue()
{
    // Slack for the float steps of a fixed 1/60 s frame: 0.4 s is exactly 24 frames.
    constexpr double slack = 1e-7;
    // A resumed routine may start others and grow the vector, hence the index and the size read
    // anew. Entries are held by pointer, so growth does not move them.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry* e = entries_[i].get();
        if (e->stopped || e->running || e->suspendedFrame >= Time::frameCount) {
            continue;
        }
        bool due = false;
        switch (e->handle.promise().wait.kind) {
        case WaitKind::GameSeconds: due = Time::timeExact + slack >= e->dueAt; break;
        case WaitKind::RealSeconds: due = Time::unscaledTimeExact + slack >= e->dueAt; break;
        case WaitKind::NextFrame:
        case WaitKind::None: due = true; break;
        case WaitKind::EndOfFrame: break;
        }
        if (due) {
            Resume(*e);
        }
    }
    if (depth_ == 0) {
        Sweep();
    }
}

void RoutineScheduler::ResumeEndOfFrame()
{
    // Only the routines waiting when the pass begins: one that waits for the end of the frame
    // again is served at the end of the next frame.
    std::size_t count = entries_.size();
    std::vector<Entry*> waiting;
    for (std::size_t i = 0; i < count; ++i) {
        Entry* e = entries_[i].get();
        if (!e->stopped && !e->running && e->handle.promise().wait.kind == WaitKind::EndOfFrame) {
            waiting.push_back(e);
        }
    }
    for (Entry* e : waiting) {
        // A routine resumed earlier in this pass may have stopped this one and destroyed its
        // frame.
        if (!e->stopped) {
            Resume(*e);
        }
    }
    if (depth_ == 0) {
        Sweep();
    }
}

void RoutineScheduler::Sweep()
{
    std::erase_if(entries_, [](const auto& e) { return e->stopped && !e->running; });
}

void RoutineScheduler::Clear()
{
    for (auto& e : entries_) {
        // Frames of stopped entries are already gone; destroying them again would be undefined.
        if (!e->stopped && !e->running) {
            e->stopped = true;
            e->handle.destroy();
        }
    }
    entries_.clear();
}

} // namespace tw
