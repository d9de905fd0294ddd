#pragma once

#include "src/shell/ViewBase.h"

namespace tw {

class CoinBurst;
class GameObject;
class Text;
class Transform;

// The win dialog: pays the level's coins, or five times as many after a rewarded video, and
// 2 s later opens the next level or goes home.
class LevelCompleteView : public ViewBase {
public:
    CoinBurst* coinParticle = nullptr;
    GameObject* btnGet = nullptr;
    GameObject* btnGetDouble = nullptr;
    Text* labelGet = nullptr;
    Text* labelGetDouble = nullptr;
    GameObject* props = nullptr;
    int coinAdd = 0;

    // Lays the dialog out under the UI canvas; the main scene hides it until it is opened.
    static LevelCompleteView* Build(Transform* canvas);

    void OnShow() override;
    void ClickGet();
    void ClickGetDouble();
    void Close();

private:
    // Pays `times` the level's reward, once: both buttons go and the dialog closes 2 s later.
    void Pay(int times);
    Routine CloseLater();
    // A reward arriving after the other one was taken is not paid again.
    bool paid_ = false;
};

} // namespace tw
