#pragma once

#include <memory>

namespace tw {

// Shared by an object and every weak reference to it; cleared when the object dies, so a
// reference held by a tween, a routine or a callback can tell before it touches freed memory.
class LifeToken {
public:
    LifeToken() : alive_(std::make_shared<bool>(true)) {}
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;
    ~LifeToken() { *alive_ = false; }

    void Kill() { *alive_ = false; }
    bool Alive() const { return *alive_; }
    const std::shared_ptr<bool>& Flag() const { return alive_; }

private:
    std::shared_ptr<bool> alive_;
};

// A non-owning reference that knows when its target has been destroyed.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* target, const LifeToken& token) : target_(target), alive_(token.Flag()) {}

    // Anything with a life token of its own (GameObject, Component) converts directly.
    template <typename U>
    WeakRef(U* target)
        : target_(target), alive_(target ? target->Token().Flag() : nullptr)
    {
    }

    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(const WeakRef& other) const { return Get() == other.Get(); }
    void Reset() { target_ = nullptr; alive_.reset(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<bool> alive_;
};

} // namespace tw
