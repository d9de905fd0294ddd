#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>
#include <string_view>

namespace tw {

class GameObject;
class Transform;

// Behaviour attached to an object. The engine calls the steps in this order: Awake when the
// object is first active, OnEnable on every activation, Start once before the first Update,
// then Update and LateUpdate every frame, OnDisable on deactivation, OnDestroy at the end.
class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled, awake and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    const LifeToken& Token() const { return token_; }

    // Routines run until they finish, are stopped, or their object is deactivated or destroyed.
    // The routine runs at once up to its first wait.
    void StartRoutine(std::string name, Routine routine);
    void StartRoutine(Routine routine) { StartRoutine({}, std::move(routine)); }
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;

    GameObject* gameObject_ = nullptr;
    LifeToken token_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    std::size_t slot_ = NotListed; // place in the engine's list of enabled components
    static constexpr std::size_t NotListed = static_cast<std::size_t>(-1);
    bool destroyed_ = false;
};

} // namespace tw
