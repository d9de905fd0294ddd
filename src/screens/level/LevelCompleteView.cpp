/*
 * Shows the reward of a won level, pays it once and moves the player on. OnShow clears the paid
 * mark and fills in the amounts. Both buttons lead to Pay, one directly and one after the advert's
 * reward, and Pay credits the profile, hides the buttons and schedules Close. Close asks NextLevel
 * whether to open another level on the same screen or to leave through the board.
 */
#include "src/screens/level/LevelCompleteView.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/kit/AdManager.h"
#include "src/kit/CoinBurst.h"
#include "src/kit/LogicManager.h"
#include "src/kit/SoundManager.h"
#include "src/kit/TaskManager.h"
#include "src/profile/DataCenter.h"
#include "src/profile/NextLevel.h"
#include "src/screens/level/ConfettiShower.h"
#include "src/screens/level/GameNormalView.h"

namespace tw {

namespace {

void SetShown(GameObject* object, bool shown)
{
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

bool LevelCompleteView::PuzzleMode() const
{
    const BoardControl* control = board.Get();
    return control && control->Progress().gameModel == Config::GameModel::Puzzle;
}

void LevelCompleteView::OnShow()
{
    // The same view serves one win after another; a mark left from the last one would make Pay
    // return at once.
    paid_ = false;
    SetShown(btnGet, true);
    SetShown(btnGetDouble, true);
    const bool puzzle = PuzzleMode();
    coinAdd = puzzle ? LogicManager::Tunable().CoinPuzzleAdd : LogicManager::Tunable().CoinNormalAdd;
    SetShown(props, puzzle);
    ShowAmounts(1);
    if (labelGetDouble) {
        labelGetDouble->SetText(Format("+{0}", AdvertTimes * coinAdd));
    }
    SoundManager::PlaySound("LevelSuccess");
    if (confetti) {
        confetti->Play();
    }
}

void LevelCompleteView::ClickGet() { Pay(1); }

void LevelCompleteView::ClickGetDouble()
{
    WeakRef<LevelCompleteView> self(this);
    AdManager::ShowReward([self] {
        LevelCompleteView* view = self.Get();
        // The reward may arrive when the view is gone or the plain reward already taken. Testing
        // paid_ here as well as in Pay keeps DealTask from running for a reward that is not paid.
        if (view && !view->paid_) {
            view->Pay(AdvertTimes);
            TaskManager::DealTask(ITask::TaskType::Ads);
        }
    });
}

void LevelCompleteView::Pay(int times)
{
    if (paid_) {
        return;
    }
    paid_ = true;
    if (DataCenter* data = DataCenter::instance) {
        // With coinAdd 20 the advert pays 100 coins; a puzzle with coinAdd 60 pays 300, plus 10 of
        // each prop.
        data->AddCoin(times * coinAdd);
        if (PuzzleMode()) {
            data->AddSwap(PropsAdd * times);
            data->AddAutoStep(PropsAdd * times);
        }
    }
    ShowAmounts(times);
    if (coinParticle) {
        coinParticle->Play();
    }
    SetShown(btnGet, false);
    SetShown(btnGetDouble, false);
    StartRoutine("Close", CloseLater());
}

void LevelCompleteView::ShowAmounts(int times)
{
    for (Text* label : {labelSwap, labelAutoStep}) {
        if (label) {
            label->SetText(Format("+{0}", PropsAdd * times));
        }
    }
    if (labelGet) {
        labelGet->SetText(Format("+{0}", coinAdd * times));
    }
}

Routine LevelCompleteView::CloseLater()
{
    co_await WaitForSeconds{2};
    Close();
}

void LevelCompleteView::Close()
{
    Hide();
    // The route relies on the stored level already counting this win. With MaxLevel 10, a stored 8
    // opens level 9 here, while a stored 9 goes home.
    const int won = DataCenter::instance ? DataCenter::instance->level : 0;
    const LevelRoute route = NextLevel(won, LogicManager::Tunable().MaxLevel);
    if (!PuzzleMode() && route.chainsFromWin) {
        // The level screen is still up: the next level opens on it at once.
        if (GameNormalView* view = GameNormalView::instance) {
            view->Show(route.play);
        }
        return;
    }
    if (BoardControl* control = Board("going home")) {
        control->ExitGame();
    }
}

} // namespace tw
