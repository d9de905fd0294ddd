#pragma once

#include "engine/core/GameObject.h"

namespace tw {

// One live instance per class: a second copy (from a later scene load) removes its own object.
template <typename T>
bool ClaimInstance(T*& slot, T& self)
{
    if (slot && slot != &self) {
        GameObject::Destroy(&self.gameObject());
        return false;
    }
    slot = &self;
    return true;
}

template <typename T>
void ReleaseInstance(T*& slot, T& self)
{
    if (slot == &self) {
        slot = nullptr;
    }
}

} // namespace tw
