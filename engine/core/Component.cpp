/*
 * Connects a component's enabled flag and its routines to the engine's shared update list and
 * scheduler. The flag can be set at any time, but the engine hears of a change only while the
 * component is awake, not destroyed and on an active object; otherwise GameObject reads the flag
 * when the object is next activated.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace tw {

Component::~Component()
{
    // Frames of this component's routines point at it: they must never run again.
    auto& engine = Engine::Get();
    engine.routines().StopAll(*this);
    engine.Delist(*this);
}

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const
{
    return enabled_ && awoken_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool on)
{
    if (enabled_ == on) {
        return;
    }
    enabled_ = on;
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_ || destroyed_) {
        return;
    }
    auto& engine = Engine::Get();
    if (on) {
        // Listed before OnEnable runs, so that an OnEnable that disables the component again finds
        // a slot to give up. The Start queued below is then passed over while it stays disabled,
        // as RunStarts checks the state again.
        engine.Enlist(*this);
        OnEnable();
        if (!started_) {
            engine.QueueStart(*this);
        }
    } else {
        engine.Delist(*this);
        OnDisable();
    }
}

void Component::StartRoutine(std::string name, Routine routine)
{
    // Like a deactivated object, a destroyed one starts nothing.
    if (destroyed_ || !gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Warning("routine " + name + " not started: its object is inactive or destroyed");
        return;
    }
    Engine::Get().routines().Start(*this, std::move(name), std::move(routine));
}

void Component::StopRoutine(std::string_view name) { Engine::Get().routines().Stop(*this, name); }

void Component::StopAllRoutines() { Engine::Get().routines().StopAll(*this); }

bool Component::IsRoutineRunning(std::string_view name) const { return Engine::Get().routines().IsRunning(*this, name); }

} // namespace tw
