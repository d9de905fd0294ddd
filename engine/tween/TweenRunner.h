#pragma once

#include "engine/tween/Track.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace tw {

class GameObject;
class LifeToken;

// Keeps every tween and advances them in the engine's Tweens phase. Tweens made during a frame
// start advancing on the next frame: their first value is applied in the next Tweens phase,
// with that frame's delta. Completions run there too, on the main thread; they may start and
// kill tweens, their own included. Engine::Reset ends every tween without completions.
class TweenRunner {
public:
    static TweenRunner& Get();

    // `target` is what the track touches; when it dies the tween is killed silently.
    // `key` and `owner` let the target's tweens be found again (component, object).
    TweenId Create(std::unique_ptr<Track> track, float duration, const LifeToken* target, const void* key,
                   const GameObject* owner);
    TweenId CreateSequence();

    enum class Placement { Append, Join, Insert };
    void AddToSequence(TweenId sequence, TweenId item, Placement placement, double atSeconds = 0);
    void AddIntervalToSequence(TweenId sequence, double seconds);
    void AddCallbackToSequence(TweenId sequence, std::function<void()> callback);

    void Kill(TweenId id, bool complete);
    // Every tween whose target is the object (its transform) or one of its components.
    void KillOwnedBy(const GameObject& owner, bool complete);
    void KillTarget(const void* key, bool complete);

    // Advances one frame; the engine calls it in the Tweens phase.
    void Advance();
    // Whether any tween is still to advance (a paused one counts: it may be played again).
    bool HasLive() const;

    struct Child {
        std::uint32_t index;
        double start;
        double span;
    };

    struct Record {
        enum class State : std::uint8_t { Free, Live, Dead };
        std::uint32_t generation = 1;
        State state = State::Free;
        bool isSequence = false;
        bool begun = false;
        bool completed = false;
        bool paused = false;
        bool unscaled = false;
        Ease ease = Ease::OutQuad;
        LoopType loopType = LoopType::Restart;
        int loops = 1;
        int leg = 0;
        int createdFrame = 0;
        std::int64_t parent = -1;
        double duration = 0;
        float delay = 0;
        double elapsed = 0;  // the clock of a tween that no sequence drives
        double position = 0; // where a sequence's timeline stands
        double cursor = 0;   // where a sequence's next Append goes
        double lastStart = 0;
        std::shared_ptr<bool> targetAlive;
        std::shared_ptr<bool> linkAlive;
        const void* key = nullptr;
        const GameObject* owner = nullptr;
        std::unique_ptr<Track> track;
        std::function<void()> onComplete;
        std::function<void()> onUpdate;
        std::vector<Child> children;
    };

    // The live record a handle names, or null once its tween has ended.
    Record* Find(TweenId id);

private:
    TweenRunner();

    std::uint32_t Allocate();
    TweenId IdOf(std::uint32_t index) const { return {index, records_[index]->generation}; }
    bool TargetsAlive(const Record& r) const;
    double Span(const Record& r) const;
    // Puts a tween at `time` seconds since it started (delay included); returns true when it
    // has reached its end.
    bool Goto(std::uint32_t index, double time);
    void GotoTimeline(std::uint32_t index, double position);
    void Rewind(std::uint32_t index);
    void Finish(std::uint32_t index);
    void CompleteNow(std::uint32_t index);
    void MarkDead(std::uint32_t index);
    void KillIf(bool complete, const std::function<bool(const Record&)>& match);
    void Sweep();
    void Clear();

    class Busy; // holds off sweeping while user code may run

    std::vector<std::unique_ptr<Record>> records_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> active_; // tweens not driven by a sequence, oldest first
    std::vector<std::uint32_t> dead_;   // awaiting the sweep
    bool activeDirty_ = false;          // a tween joined a sequence since the last sweep
    int depth_ = 0;
};

} // namespace tw
