#pragma once

#include "src/kit/ViewBase.h"

#include <string>

namespace tw {

class GameObject;
class Text;
class Transform;

// The screen the game opens on and returns to after a level: the level path, the play and
// puzzle buttons, the row of round buttons and the coin and prop counters.
class HomeView : public ViewBase {
public:
    static inline HomeView* instance = nullptr;
    // Seconds after the first showing before the daily sign-in opens by itself.
    static constexpr float SignDelay = 0.6f;

    GameObject* taskRed = nullptr;
    Text* labelBefore = nullptr;
    Text* labelNow = nullptr;
    Text* labelAfter = nullptr;
    // Shown instead of the level after when every level is won.
    GameObject* allDone = nullptr;
    bool signshowed = false;
    // The counters in the top strip (each follows the profile itself).
    Text* coinTxt = nullptr;
    Text* swapTxt = nullptr;
    Text* autoStepTxt = nullptr;

    static HomeView* Build(Transform* canvas);

    void OnShow() override;
    void ShowSign();
    void RefreshUI();
    void ClickPlayNormal();
    void ClickPlayPuzzle();
    void ClickSetting();
    void ClickDaily();
    void ClickSpinweel();
    void ClickSkin();
    void ClickTask();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Routine OpenDailyLater();

    int tasksListener_ = 0;
};

} // namespace tw
