/*
 * Unlocks the skins whose condition the profile now meets, going through the whole catalogue on
 * each call. RefreshSkin is static and works from DataCenter and LogicManager, so it does not need
 * the component, which only holds the instance slot.
 */
#include "src/kit/SkinManager.h"

#include "engine/core/SingleInstance.h"
#include "src/kit/LogicManager.h"
#include "src/profile/DataCenter.h"

#include <algorithm>

namespace tw {

void SkinManager::Awake() { ClaimInstance(instance, *this); }

void SkinManager::OnDestroy() { ReleaseInstance(instance, *this); }

void SkinManager::RefreshSkin(ISkin::SkinUnlockType uType)
{
    DataCenter* data = DataCenter::instance;
    if (!data) {
        return;
    }
    using U = ISkin::SkinUnlockType;
    int completed = 0;
    // Counted only for a puzzle refresh, as the other branch compares the level instead.
    if (uType == U::Puzzle) {
        const auto& puzzles = data->ipuzzles.puzzles;
        completed = static_cast<int>(
            std::count_if(puzzles.begin(), puzzles.end(), [](const Puzzle& p) { return p.cp; }));
    }
    for (const Skin& skin : LogicManager::Skins().skins) {
        // Granting again would only lengthen the stored text with repeats.
        if (data->IsSkinUnlocked(skin.index)) {
            continue;
        }
        // The call and the skin must agree on the type. The condition is inclusive: a skin with
        // condition 5 unlocks at level 5, not at 4.
        if (uType == U::Normal && skin.unlockType == U::Normal && data->level >= skin.condition) {
            data->SetSkinUnlock(skin.index, true);
        } else if (uType == U::Puzzle && skin.unlockType == U::Puzzle && completed >= skin.condition) {
            data->SetSkinUnlock(skin.index, true);
        }
    }
}

} // namespace tw
