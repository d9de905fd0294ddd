#pragma once

#include "engine/core/Component.h"

namespace tw {

class ViewBase;

// Reaches every screen and dialog of the main scene.
class ViewManager : public Component {
public:
    static inline ViewManager* instance = nullptr;

    ViewBase* homeView = nullptr;
    ViewBase* gameNormalView = nullptr;
    ViewBase* gamePuzzleView = nullptr;
    ViewBase* levelCompleteView = nullptr;
    ViewBase* levelFailView = nullptr;
    ViewBase* levelReviveView = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace tw
