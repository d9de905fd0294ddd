/*
 * Keeps the tree of objects and takes their components through their life. A parent owns its
 * children and the engine owns the roots, while parent_ is a plain pointer back up. Activation
 * changes run down the tree from the object that was switched, and since the callbacks they
 * trigger may change the tree again, state is checked anew after them. Removal has two stages:
 * Teardown runs the callbacks and kills the tokens, then the owner lets go of the memory.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace tw {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject()
{
    // Children and components go first, while this object is still whole.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent)
{
    return Create(std::move(name), parent, [](GameObject& o) { return std::make_unique<Transform>(o); });
}

GameObject* GameObject::Create(std::string name, Transform* parent, const TransformFactory& makeTransform)
{
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    owned->transform_ = makeTransform(*owned);
    GameObject* object = owned.get();
    if (parent) {
        object->parent_ = &parent->gameObject();
        parent->gameObject().children_.push_back(std::move(owned));
    } else {
        Engine::Get().AdoptRoot(std::move(owned), false);
    }
    return object;
}

GameObject* GameObject::Instantiate(const Template& source, Transform* parent)
{
    if (!source) {
        Log::Error("instantiate: empty template");
        return nullptr;
    }
    return source(parent);
}

void GameObject::Destroy(GameObject* object, float delay)
{
    if (!object) {
        return;
    }
    // The object is marked at once but lives on until the engine applies its destroys; with a
    // delay it is not even marked before then.
    if (delay <= 0) {
        object->destroying_ = true;
    }
    Engine::Get().QueueDestroy(*object, Time::timeExact + std::max(0.0f, delay));
}

void GameObject::DestroyImmediate(GameObject* object)
{
    if (object) {
        Engine::Get().DestroyNow(*object);
    }
}

void GameObject::DontDestroyOnLoad(GameObject* object)
{
    if (!object) {
        return;
    }
    GameObject* root = object;
    while (root->parent_) {
        root = root->parent_;
    }
    if (root != object) {
        Log::Warning("DontDestroyOnLoad: " + object->name_ + " is not a root; keeping its root " + root->name_);
    }
    // Only roots sit in the engine's lists, so a whole tree is kept or none of it.
    Engine::Get().MakePersistent(*root);
}

bool GameObject::activeInHierarchy() const
{
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active)
{
    if (activeSelf_ == active) {
        return;
    }
    // Compared before and after, because under an inactive parent the switch changes the flag
    // alone and no callback may run.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    bool now = activeInHierarchy();
    if (was != now) {
        PropagateActivation(now);
    }
}

void GameObject::PropagateActivation(bool nowActive)
{
    if (nowActive) {
        ActivateComponents();
    } else {
        DeactivateComponents();
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        GameObject* child = children_[i].get();
        // A child that is itself switched off was inactive before and stays so. The second test
        // stops the walk from spreading a state that a callback has meanwhile reversed.
        if (child->activeSelf_ && activeInHierarchy() == nowActive) {
            child->PropagateActivation(nowActive);
        }
    }
}

void GameObject::ActivateComponents()
{
    auto& engine = Engine::Get();
    // Awake may add components; an index walk sees them too.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->awoken_) {
            // Set before the call, so that Awake runs once even if it leads back here, and a
            // SetEnabled inside it takes full effect.
            c->awoken_ = true;
            c->Awake();
        }
        // Awake may have disabled the component, deactivated the object or, through SetEnabled,
        // listed the component already; the slot test then prevents a second OnEnable.
        if (c->enabled_ && c->slot_ == Component::NotListed && activeInHierarchy() && !c->destroyed_) {
            engine.Enlist(*c);
            c->OnEnable();
            if (!c->started_) {
                engine.QueueStart(*c);
            }
        }
    }
}

void GameObject::DeactivateComponents()
{
    auto& engine = Engine::Get();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        // A deactivated object's routines end with it.
        engine.routines().StopAll(*c);
        // Only listed components get OnDisable; one disabled earlier has already had its call.
        if (c->slot_ != Component::NotListed) {
            engine.Delist(*c);
            c->OnDisable();
        }
    }
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    // On an inactive object the component is merely stored, and ActivateComponents wakes it later.
    if (!activeInHierarchy()) {
        return;
    }
    c->awoken_ = true;
    c->Awake();
    // When an Awake attaches this component during ActivateComponents, it is set up here; the
    // outer walk then finds it awake and listed, and leaves it alone.
    if (c->enabled_ && activeInHierarchy() && c->slot_ == Component::NotListed) {
        Engine::Get().Enlist(*c);
        c->OnEnable();
        Engine::Get().QueueStart(*c);
    }
}

void GameObject::Teardown()
{
    // The token is killed at the very end, so a second teardown of the same object does nothing.
    if (!token_.Alive()) {
        return;
    }
    destroying_ = true;
    if (activeInHierarchy()) {
        // Leave the active tree first, so that every OnDisable runs before any OnDestroy.
        activeSelf_ = false;
        PropagateActivation(false);
    }
    auto& engine = Engine::Get();
    for (auto& c : components_) {
        engine.routines().StopAll(*c);
        engine.Delist(*c);
        // A component that never woke gets no OnDestroy, and the flag set before the call keeps it
        // from coming twice.
        if (c->awoken_ && !c->destroyed_) {
            c->destroyed_ = true;
            c->OnDestroy();
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->Teardown();
    }
    // Tokens die after the OnDestroy calls of this object and its children, so the object still
    // counts as alive while those run.
    for (auto& c : components_) {
        c->token_.Kill();
    }
    token_.Kill();
}

// Hands ownership to the caller, so dropping the result frees the object. Null when neither a
// parent nor the engine holds it.
std::unique_ptr<GameObject> GameObject::DetachFromParent()
{
    if (!parent_) {
        return Engine::Get().ReleaseRoot(*this);
    }
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
    std::unique_ptr<GameObject> owned;
    if (it != siblings.end()) {
        owned = std::move(*it);
        siblings.erase(it);
    }
    parent_ = nullptr;
    return owned;
}

} // namespace tw
