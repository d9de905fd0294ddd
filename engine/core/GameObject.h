#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tw {

// A node of the scene: a name, an active flag, a transform, components and children.
// Objects are owned by their parent (or by the scene when they are roots); code holds plain
// pointers within a frame and WeakRef across frames.
class GameObject {
public:
    using TransformFactory = std::function<std::unique_ptr<Transform>(GameObject&)>;
    // A template is a function that builds an object under a parent; cloning runs it.
    using Template = std::function<GameObject*(Transform* parent)>;

    // New active object under parent (or at the root of the scene being played).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // Same, with a transform of a derived kind (the UI's rectangles).
    static GameObject* Create(std::string name, Transform* parent, const TransformFactory& makeTransform);
    static GameObject* Instantiate(const Template& source, Transform* parent);

    // Removed at the end of this frame, or once `delay` seconds of game time have passed.
    static void Destroy(GameObject* object, float delay = 0);
    // Removed at once; never call it on the object whose code is running.
    static void DestroyImmediate(GameObject* object);
    // Keeps a root object alive across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() const { return *transform_; }
    const LifeToken& Token() const { return token_; }
    // Destroy was requested (it may still be listed until the end of the frame).
    bool IsDestroying() const { return destroying_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args)
    {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* component = owned.get();
        Attach(std::move(owned));
        return component;
    }

    template <typename T>
    T* GetComponent() const
    {
        for (auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get())) {
                return typed;
            }
        }
        return nullptr;
    }

    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !activeInHierarchy()) {
            return nullptr;
        }
        if (auto* own = GetComponent<T>()) {
            return own;
        }
        for (auto& child : children_) {
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <typename T>
    T* GetComponentInParent() const
    {
        for (const GameObject* o = this; o; o = o->parent_) {
            if (auto* found = o->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* parentObject() const { return parent_; }

private:
    friend class Transform;
    friend class Engine;

    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> component);
    void PropagateActivation(bool nowActive);
    void ActivateComponents();
    void DeactivateComponents();
    void Teardown(); // OnDisable/OnDestroy down the tree, then kill the tokens
    std::unique_ptr<GameObject> DetachFromParent();

    std::string name_;
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    GameObject* parent_ = nullptr;
    bool activeSelf_ = true;
    bool persistent_ = false;
    bool destroying_ = false;
    LifeToken token_;
};

} // namespace tw
