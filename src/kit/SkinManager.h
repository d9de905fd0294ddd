#pragma once

#include "engine/core/Component.h"
#include "src/profile/Catalogues.h"

namespace tw {

// Grants the skins that play earns.
class SkinManager : public Component {
public:
    static inline SkinManager* instance = nullptr;

    // After a normal level is won (Normal) or a puzzle is completed (Puzzle).
    static void RefreshSkin(ISkin::SkinUnlockType uType);

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace tw
