#pragma once

#include "engine/core/Component.h"

namespace tw {

class ViewBase;

// Reaches every screen and dialog of the main scene. The fields hold the screens' components;
// a caller that needs a screen's own operations casts to its class (or uses its instance).
class ViewManager : public Component {
public:
    static inline ViewManager* instance = nullptr;

    ViewBase* homeView = nullptr;
    ViewBase* gameNormalView = nullptr;
    ViewBase* gamePuzzleView = nullptr;
    ViewBase* levelCompleteView = nullptr;
    ViewBase* levelFailView = nullptr;
    ViewBase* levelReviveView = nullptr;
    ViewBase* puzzlesView = nullptr;
    ViewBase* settingView = nullptr;
    ViewBase* buyItemView = nullptr;
    ViewBase* dailyView = nullptr;
    ViewBase* skinsView = nullptr;
    ViewBase* spinWheelView = nullptr;
    ViewBase* taskView = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace tw
