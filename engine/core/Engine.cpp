/*
 * Drives the game frame by frame: it advances the clock, runs hooks, component passes and routines
 * in a fixed order, applies queued destroys late in the frame and a requested scene load after it.
 * The two root lists own the object trees, while enlisted_ holds bare pointers to enabled
 * components, each of which keeps its own index there in slot_. Starts and destroys wait in queues
 * of weak references, so an object may die before its turn comes.
 */
#include "engine/core/Engine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace tw {

Engine& Engine::Get()
{
    static Engine engine;
    return engine;
}

Engine::~Engine()
{
    // At exit, objects go while the lists their components unregister from still exist.
    while (!sceneRoots_.empty()) {
        sceneRoots_.pop_back();
    }
    while (!persistentRoots_.empty()) {
        persistentRoots_.pop_back();
    }
}

void Engine::Step(double unscaledDelta)
{
    // A long stall (a window dragged, a debugger) must not fast-forward the game.
    unscaledDelta = std::clamp(unscaledDelta, 0.0, 0.25);
    inFrame_ = true;
    ++Time::frameCount;
    Time::unscaledDeltaTime = static_cast<float>(unscaledDelta);
    Time::deltaTime = static_cast<float>(unscaledDelta * Time::timeScale);
    // The totals are summed in double and narrowed afterwards: a float would lose more of each
    // small step as the time grows.
    Time::unscaledTimeExact += unscaledDelta;
    Time::timeExact += unscaledDelta * Time::timeScale;
    Time::unscaledTime = static_cast<float>(Time::unscaledTimeExact);
    Time::time = static_cast<float>(Time::timeExact);

    RunHooks(FrameHook::Input);
    RunStarts();
    RunUpdates(false);
    routines_.ResumeDue();
    RunHooks(FrameHook::Tweens);
    RunUpdates(true);
    routines_.ResumeEndOfFrame();
    ApplyDestroys();
    RunHooks(FrameHook::EndOfFrame);
    RunHooks(FrameHook::Render);
    inFrame_ = false;
    ApplySceneLoad();
}

void Engine::StepFrames(int count, double unscaledDelta)
{
    for (int i = 0; i < count; ++i) {
        Step(unscaledDelta);
    }
}

void Engine::StepSeconds(double seconds)
{
    // Round to whole frames, forgiving the float error of a decimal number of seconds.
    auto frames = static_cast<int>(seconds / FixedStep + 0.5);
    StepFrames(frames);
}

int Engine::AddHook(FrameHook phase, std::function<void()> hook)
{
    int id = nextHook_++;
    hooks_.emplace(id, std::make_pair(phase, std::move(hook)));
    return id;
}

void Engine::RemoveHook(int id) { hooks_.erase(id); }

void Engine::AddResetHook(std::function<void()> hook) { resetHooks_.push_back(std::move(hook)); }

void Engine::RunHooks(FrameHook phase)
{
    // Hooks may add or remove hooks while they run. The id list is reused: no allocation a frame.
    hookIds_.clear();
    // The map is sorted by id and ids only count up, so hooks of one phase run in the order they
    // were added. A hook must not call Step itself, since the nested pass would refill hookIds_
    // under the loop below.
    for (auto& [id, entry] : hooks_) {
        if (entry.first == phase) {
            hookIds_.push_back(id);
        }
    }
    for (int id : hookIds_) {
        // Looked up again because an earlier hook may have removed this one. The call goes through
        // a copy, so that a hook can remove itself while it runs.
        auto it = hooks_.find(id);
        if (it != hooks_.end()) {
            auto hook = it->second.second;
            hook();
        }
    }
}

void Engine::Reset()
{
    auto destroyAll = [this](std::vector<std::unique_ptr<GameObject>>& roots) {
        // The list is read afresh each round, as an OnDestroy may add or remove roots; DestroyNow
        // takes the last one out, which moves the loop on.
        while (!roots.empty()) {
            GameObject& last = *roots.back();
            DestroyNow(last);
        }
    };
    destroyAll(sceneRoots_);
    destroyAll(persistentRoots_);
    // Emptied after the objects are gone, because their teardown callbacks can still queue work.
    // Frame hooks and reset hooks stay registered through a reset.
    pendingStart_.clear();
    pendingDestroy_.clear();
    enlisted_.clear();
    enlistedHoles_ = false;
    routines_.Clear();
    scenes_.clear();
    activeScene_ = pendingScene_ = -1;
    targetFrameRate = -1;
    Time::Reset();
    for (auto& hook : resetHooks_) {
        hook();
    }
}

void Engine::RegisterScene(int buildIndex, std::function<void()> build) { scenes_[buildIndex] = std::move(build); }

void Engine::LoadScene(int buildIndex)
{
    if (!scenes_.count(buildIndex)) {
        Log::Error("scene " + std::to_string(buildIndex) + " is not registered");
        return;
    }
    // A later request in the same frame replaces an earlier one, so only the last scene asked for
    // is built.
    pendingScene_ = buildIndex;
    if (!inFrame_) {
        ApplySceneLoad();
    }
}

void Engine::ApplySceneLoad()
{
    if (pendingScene_ < 0) {
        return;
    }
    int index = pendingScene_;
    pendingScene_ = -1;
    // Only scene roots go; trees moved to persistentRoots_ live on into the next scene.
    while (!sceneRoots_.empty()) {
        DestroyNow(*sceneRoots_.back());
    }
    activeScene_ = index;
    // Run from a copy, so that the build function may register its own index anew without
    // destroying itself in mid-call.
    auto build = scenes_[index];
    build();
}

std::size_t Engine::ActiveComponentCount() const
{
    return static_cast<std::size_t>(std::count_if(enlisted_.begin(), enlisted_.end(), [](auto* c) { return c; }));
}

void Engine::Enlist(Component& c)
{
    if (c.slot_ != Component::NotListed) {
        return;
    }
    c.slot_ = enlisted_.size();
    enlisted_.push_back(&c);
}

void Engine::Delist(Component& c)
{
    if (c.slot_ == Component::NotListed) {
        return;
    }
    // The slot is blanked rather than erased: a pass in progress keeps its indices, and the slot_
    // of the other components stays right until Compact.
    enlisted_[c.slot_] = nullptr;
    c.slot_ = Component::NotListed;
    enlistedHoles_ = true;
}

void Engine::Compact()
{
    if (!enlistedHoles_) {
        return;
    }
    // Keeps the order of enlisting and closes the gaps: with A, null, C the list becomes A, C and
    // C's slot_ goes from 2 to 1.
    std::erase(enlisted_, nullptr);
    for (std::size_t i = 0; i < enlisted_.size(); ++i) {
        enlisted_[i]->slot_ = i;
    }
    enlistedHoles_ = false;
}

void Engine::QueueStart(Component& c) { pendingStart_.emplace_back(&c); }

void Engine::RunStarts()
{
    // The queue is taken over whole, so a component queued by some Start call waits for the next
    // frame.
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& ref : pending) {
        Component* c = ref.Get();
        if (c && !c->started_ && c->isActiveAndEnabled()) {
            // Set before the call, so that a Start that disables and re-enables its component does
            // not queue a second one.
            c->started_ = true;
            c->Start();
        } else if (c && !c->started_) {
            // Disabled again before its first frame: it starts when it is next enabled.
        }
    }
}

void Engine::RunUpdates(bool late)
{
    Compact();
    // Components enabled during this pass wait for their Start next frame.
    std::size_t count = enlisted_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read by index each time, as an update may blank entries or make the vector grow. A
        // started component switched off and on during the pass gets a new slot beyond count and
        // is not visited there until the next pass.
        Component* c = enlisted_[i];
        if (c && c->started_) {
            if (late) {
                c->LateUpdate();
            } else {
                c->Update();
            }
        }
    }
}

double Engine::SecondsUntilDue() const
{
    if (!pendingStart_.empty() || pendingScene_ >= 0) {
        return 0;
    }
    double soonest = routines_.SecondsUntilDue();
    for (const auto& d : pendingDestroy_) {
        if (d.object && Time::timeScale > 0) {
            // Converts game time to real time: a destroy one game second away at timeScale 0.5 is
            // due in 2 real seconds. At scale 0 it never comes nearer and is left out.
            soonest = std::min(soonest, std::max(0.0, (d.at - Time::timeExact) / Time::timeScale));
        }
    }
    return soonest;
}

void Engine::QueueDestroy(GameObject& o, double atGameTime) { pendingDestroy_.push_back({WeakRef<GameObject>(&o), atGameTime}); }

void Engine::ApplyDestroys()
{
    // OnDestroy may destroy further objects; keep going until nothing due is left.
    for (bool again = true; again;) {
        again = false;
        std::vector<WeakRef<GameObject>> due;
        for (auto it = pendingDestroy_.begin(); it != pendingDestroy_.end();) {
            if (!it->object) {
                it = pendingDestroy_.erase(it);
            } else if (it->at <= Time::timeExact + 1e-9) {
                // Collected first and destroyed after the walk, because an OnDestroy can queue
                // more entries and so invalidate the iterator.
                due.push_back(it->object);
                it = pendingDestroy_.erase(it);
            } else {
                ++it;
            }
        }
        for (auto& ref : due) {
            // An earlier entry may have taken this one down with its parent.
            if (GameObject* o = ref.Get()) {
                DestroyNow(*o);
                again = true;
            }
        }
    }
}

void Engine::DestroyNow(GameObject& object)
{
    // Callbacks run while the object still has its place in the tree; only then is it taken from
    // its owner and freed. The reference is dead on return.
    object.Teardown();
    auto owned = object.DetachFromParent();
    owned.reset();
}

void Engine::AdoptRoot(std::unique_ptr<GameObject> object, bool persistent)
{
    object->parent_ = nullptr;
    object->persistent_ = persistent;
    (persistent ? persistentRoots_ : sceneRoots_).push_back(std::move(object));
}

std::unique_ptr<GameObject> Engine::ReleaseRoot(GameObject& object)
{
    for (auto* roots : {&sceneRoots_, &persistentRoots_}) {
        auto it = std::find_if(roots->begin(), roots->end(), [&](auto& r) { return r.get() == &object; });
        if (it != roots->end()) {
            // Moved out before the erase, which would otherwise delete the object along with its
            // entry.
            auto owned = std::move(*it);
            roots->erase(it);
            return owned;
        }
    }
    return nullptr;
}

void Engine::MakePersistent(GameObject& root)
{
    if (root.persistent_) {
        return;
    }
    // Only the owning pointer changes lists; the object stays at its address, so pointers to it
    // and its children still hold.
    auto owned = ReleaseRoot(root);
    if (owned) {
        AdoptRoot(std::move(owned), true);
    }
}

} // namespace tw
