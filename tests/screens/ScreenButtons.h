#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/kit/SoundManager.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tw::test {

// The first object of that name under `root`, depth first, hidden or not.
inline GameObject* Find(const GameObject& root, std::string_view name)
{
    for (const auto& child : root.children()) {
        if (child->name() == name) {
            return child.get();
        }
        if (GameObject* below = Find(*child, name)) {
            return below;
        }
    }
    return nullptr;
}

// Presses the shown button of that name under `root`, as a tap would.
inline void Click(const GameObject& root, std::string_view name)
{
    GameObject* found = Find(root, name);
    ASSERT_NE(found, nullptr) << "no button " << name;
    ASSERT_TRUE(found->activeInHierarchy()) << name << " is hidden";
    auto* button = found->GetComponent<Button>();
    ASSERT_NE(button, nullptr) << name << " is not a button";
    button->onClick.Invoke();
}

inline std::string LastEffect()
{
    auto effects = SoundManager::RecentEffects();
    return effects.empty() ? "" : effects.back();
}

} // namespace tw::test
