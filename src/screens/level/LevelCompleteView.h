#pragma once

#include "src/kit/ViewBase.h"

namespace tw {

class CoinBurst;
class ConfettiShower;
class GameObject;
class Text;
class Transform;

// The win dialog: pays the level's coins, or five times as many after a rewarded video, and
// 2 s later opens the next level or goes home.
class LevelCompleteView : public ViewBase {
public:
    CoinBurst* coinParticle = nullptr;
    // Over the dimmed board, under the card.
    ConfettiShower* confetti = nullptr;
    GameObject* btnGet = nullptr;
    GameObject* btnGetDouble = nullptr;
    Text* labelGet = nullptr;
    Text* labelGetDouble = nullptr;
    GameObject* props = nullptr;
    // The amounts on the props row.
    Text* labelSwap = nullptr;
    Text* labelAutoStep = nullptr;
    int coinAdd = 0;

    // Swaps and auto-steps a won puzzle pays, before the advert's multiple.
    static constexpr int PropsAdd = 2;
    // The advert pays five times the plain reward, although its button speaks of doubling.
    static constexpr int AdvertTimes = 5;

    // Lays the dialog out under the UI canvas; the main scene hides it until it is opened.
    static LevelCompleteView* Build(Transform* canvas);

    void OnShow() override;
    void ClickGet();
    void ClickGetDouble();
    void Close();

private:
    bool PuzzleMode() const;
    // Pays `times` the level's reward, once: both buttons go, the rows show what was paid, and
    // the dialog closes 2 s later.
    void Pay(int times);
    void ShowAmounts(int times);
    Routine CloseLater();
    // A reward arriving after the other one was taken is not paid again.
    bool paid_ = false;
};

} // namespace tw
