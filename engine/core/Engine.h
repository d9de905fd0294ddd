#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineScheduler.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace tw {

// Where a system plugs into the frame. The frame runs, in order:
//   Input hooks → Start of new components → Update → routines due → Tweens hooks →
//   LateUpdate → end-of-frame routines → destroys → EndOfFrame hooks → Render hooks,
// and then a scene load requested during the frame.
enum class FrameHook { Input, Tweens, EndOfFrame, Render };

class Engine {
public:
    static Engine& Get();

    // The fixed step of headless runs.
    static constexpr double FixedStep = 1.0 / 60.0;

    // One frame; returns to the caller so that a browser or a test can drive it.
    void Step(double unscaledDelta = FixedStep);
    void StepFrames(int count, double unscaledDelta = FixedStep);
    // Whole frames of game time at the fixed step (a wait of 0.4 s is 24 frames).
    void StepSeconds(double seconds);
    bool InFrame() const { return inFrame_; }

    int AddHook(FrameHook phase, std::function<void()> hook);
    void RemoveHook(int id);
    // Called by Reset, for systems that keep state of their own (tweens, UI, audio).
    void AddResetHook(std::function<void()> hook);
    // Destroys every object, routine and queued work; for tests and for shutting down.
    void Reset();

    // Scenes are built by functions registered per build index. A load requested during a
    // frame is applied after it; outside a frame it is applied at once.
    void RegisterScene(int buildIndex, std::function<void()> build);
    void LoadScene(int buildIndex);
    int activeSceneIndex() const { return activeScene_; }

    RoutineScheduler& routines() { return routines_; }
    const std::vector<std::unique_ptr<GameObject>>& sceneRoots() const { return sceneRoots_; }
    const std::vector<std::unique_ptr<GameObject>>& persistentRoots() const { return persistentRoots_; }
    std::size_t ActiveComponentCount() const;
    // Unscaled seconds until the engine has work of its own: a routine's wait ends, a delayed
    // destroy comes due, a new component starts, a scene loads (0 for the last two). Infinity
    // when nothing is scheduled; tweens and input are the caller's to add.
    double SecondsUntilDue() const;

    int targetFrameRate = -1;

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    Engine() = default;
    ~Engine();

    void Enlist(Component& c);
    void Delist(Component& c);
    void QueueStart(Component& c);
    void QueueDestroy(GameObject& o, double atGameTime);
    void AdoptRoot(std::unique_ptr<GameObject> object, bool persistent);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject& object);
    void MakePersistent(GameObject& root);

    void RunHooks(FrameHook phase);
    void RunStarts();
    void RunUpdates(bool late);
    void ApplyDestroys();
    void DestroyNow(GameObject& object);
    void ApplySceneLoad();
    void Compact();

    struct PendingDestroy {
        WeakRef<GameObject> object;
        double at;
    };

    std::vector<std::unique_ptr<GameObject>> sceneRoots_;
    std::vector<std::unique_ptr<GameObject>> persistentRoots_;
    std::vector<Component*> enlisted_;
    bool enlistedHoles_ = false;
    std::vector<WeakRef<Component>> pendingStart_;
    std::vector<PendingDestroy> pendingDestroy_;
    RoutineScheduler routines_;
    std::map<int, std::pair<FrameHook, std::function<void()>>> hooks_;
    std::vector<std::function<void()>> resetHooks_;
    std::vector<int> hookIds_;
    int nextHook_ = 1;
    std::map<int, std::function<void()>> scenes_;
    int activeScene_ = -1;
    int pendingScene_ = -1;
    bool inFrame_ = false;
};

} // namespace tw
