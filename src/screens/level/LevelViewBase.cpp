/*
 * Drives the parts common to the level screens: the progress display, the aid buttons and two
 * countdowns that tick once a second. ShowMoveOut starts or stops MoveOutTip, which ends in the
 * revive offer; ClickAuto spends a prop and starts StartAutoStep, which turns the board's
 * auto-step on and later off. Both countdowns ask Counting before taking a second off, so a pause
 * holds them without ending them. The swap and auto-step buttons lead to the shop when their prop
 * has run out.
 */
#include "src/screens/level/LevelViewBase.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/kit/LocalInit.h"
#include "src/kit/LogicManager.h"
#include "src/kit/TaskManager.h"
#include "src/kit/Tips.h"
#include "src/kit/ViewManager.h"
#include "src/profile/DataCenter.h"
#include "src/screens/level/MechanicCard.h"
#include "src/screens/meta/BuyItemView.h"

namespace tw {

namespace {

void SetLabel(Text* label, std::string text)
{
    if (label) {
        label->SetText(std::move(text));
    }
}

// None of that prop left: the shop opens over the level.
void OfferProp(Config::PropType type)
{
    BuyItemView* shop = BuyItemView::instance;
    if (!shop) {
        Log::Info(std::string("level: no ") + (type == Config::PropType::Swap ? "swap" : "auto-step") +
                  " props left and no shop in this scene");
        Tips::ShowTip(LocalInit::Get("NoProps"));
        return;
    }
    shop->gameObject().SetActive(true);
    shop->Show(type);
}

} // namespace

bool LevelViewBase::Counting() const
{
    // A board that is gone counts as not in play, so the countdowns hold their value.
    const BoardControl* control = board.Get();
    return control && !control->IsPaused() && control->Progress().isReady;
}

GameObject* LevelViewBase::AutoBadge() const
{
    return btnAutoProgress ? btnAutoProgress->gameObject().parentObject() : nullptr;
}

void LevelViewBase::OfferMechanicCard()
{
    if (!MechanicCard::instance) {
        return;
    }
    if (BoardControl* control = Board("the mechanic cards")) {
        MechanicCard::instance->Offer(control->Level(), board);
    }
}

// On false this screen is already hidden and home has been asked to open, so a caller should not
// go on setting the level up.
bool LevelViewBase::OpenLevelOrGoHome(BoardControl& control, Config::GameModel mode, int index)
{
    if (control.OpenLevel(mode, index)) {
        return true;
    }
    Tips::ShowTip(LocalInit::Get("LevelUnavailable"));
    ViewBase::Open(ViewManager::instance ? ViewManager::instance->homeView : nullptr);
    Hide();
    return false;
}

void LevelViewBase::ResetScreen(std::string_view titleKey, int index)
{
    if (progressSlider) {
        progressSlider->SetValue(0);
    }
    SetLabel(progressTxt, "");
    if (GameObject* badge = AutoBadge()) {
        badge->SetActive(false);
    }
    if (outmoves) {
        // The tween is killed before the scale is set; one still running would write over the zero
        // on its next step.
        Tweens::Kill(outmoves->gameObject());
        outmoves->SetLocalScale({0, 0, 0});
    }
    isMoveOutShow = false;
    if (bottom) {
        bottom->SetActive(false);
    }
    SetLabel(levelTxt, LocalInit::Get(titleKey) + std::to_string(index));
    // A reminder shake cut short by the last level leaves its icon turned.
    for (Transform* icon : propsIcon) {
        Tweens::Kill(icon->gameObject());
        icon->SetLocalScale({1, 1, 1});
        icon->SetLocalEulerAngles({0, 0, 0});
    }
}

void LevelViewBase::RefreshUI()
{
    BoardControl* control = Board("the progress");
    if (!control) {
        return;
    }
    const BoardProgress shown = control->Progress();
    const int done = shown.needmatchTotal - shown.needmatch;
    if (progressSlider) {
        // The slider works in pieces, not in a share: with 30 in total and 12 left, it stands at
        // 18 of 30 and the label reads 18/30.
        progressSlider->SetMaxValue(static_cast<float>(shown.needmatchTotal));
        progressSlider->SetValue(static_cast<float>(done));
    }
    SetLabel(progressTxt, Format("{0}/{1}", done, shown.needmatchTotal));
    if (bottom) {
        bottom->SetActive(shown.isReady);
    }
}

void LevelViewBase::ShowMoveOut(bool show)
{
    if (show) {
        // While a countdown is running, a repeated call with true leaves it alone and does not
        // start the seconds again.
        if (!isMoveOutShow) {
            isMoveOutShow = true;
            StartRoutine("MoveOutTip", MoveOutTip());
        }
        return;
    }
    // Withdrawing the notice also ends the countdown, so the revive offer is not made. The kill
    // keeps a grow tween still under way from working against the shrink.
    isMoveOutShow = false;
    if (outmoves) {
        Tweens::Kill(outmoves->gameObject());
        Tweens::Scale(*outmoves, 0, 0.5f);
    }
    StopRoutine("MoveOutTip");
}

// The second is taken off before the label is set: with a GameOverTime of 5 and no pause it shows
// 4s, 3s, 2s, 1s and 0s, and makes the offer after five waits.
Routine LevelViewBase::MoveOutTip()
{
    if (outmoves) {
        Tweens::Kill(outmoves->gameObject());
        Tweens::Scale(*outmoves, 1, 0.5f);
    }
    int count = LogicManager::Tunable().GameOverTime;
    for (;;) {
        if (count <= 0) {
            // The notice stays up until the board withdraws it.
            isMoveOutShow = false;
            // The flag is already down here, so a later ShowMoveOut(true) can start a fresh
            // countdown.
            if (BoardControl* control = Board("the revive offer")) {
                control->ShowReview();
            }
            co_return;
        }
        if (Counting()) {
            --count;
        }
        SetLabel(outmovesTxt, Format("{0}s", count));
        co_await WaitForSeconds{1};
    }
}

Routine LevelViewBase::CheckIdleTime()
{
    for (;;) {
        // The wait comes first in the loop, so the continue for an empty list still yields and
        // cannot spin. The routine has no end of its own.
        co_await WaitForSeconds{6};
        if (propsIcon.empty()) {
            continue;
        }
        // The size is passed as the upper bound, which relies on Range leaving it out: three icons
        // give 0, 1 or 2.
        Transform* icon = propsIcon[static_cast<std::size_t>(Random::Range(0, static_cast<int>(propsIcon.size())))];
        Tweens::ShakeRotation(*icon, 1.5f, {0, 0, 35}, 8, 90, true);
    }
}

void LevelViewBase::ClickSearch()
{
    if (BoardControl* control = Board("the search")) {
        control->NoteActivity();
        control->LookHoleWithoutKey(nullptr, nullptr);
    }
}

void LevelViewBase::ClickSwap()
{
    BoardControl* control = Board("the swap");
    if (control) {
        control->NoteActivity();
    }
    const DataCenter* data = DataCenter::instance;
    // The stock is only checked here; unlike ClickAuto, this method takes nothing off it itself.
    // With props left but no board, the click does nothing and the shop stays shut.
    if (data && data->swap > 0) {
        if (control) {
            control->SwapTwo();
        }
        return;
    }
    OfferProp(Config::PropType::Swap);
}

void LevelViewBase::ClickAuto()
{
    BoardControl* control = Board("auto-step");
    if (control) {
        control->NoteActivity();
    }
    // Tested before the stock, so a tap while auto-step is running neither spends another prop nor
    // opens the shop.
    if (control && control->IsAutoStep()) {
        return;
    }
    DataCenter* data = DataCenter::instance;
    if (!data || data->autoStep <= 0) {
        OfferProp(Config::PropType::AutoStep);
        return;
    }
    data->AddAutoStep(-1);
    StartRoutine("StartAutoStep", StartAutoStep());
    TaskManager::DealTask(ITask::TaskType::Prop);
}

void LevelViewBase::ClickPasue()
{
    if (BoardControl* control = Board("the idle clock")) {
        control->NoteActivity();
    }
    ViewBase::Open(ViewManager::instance ? ViewManager::instance->settingView : nullptr);
}

// The label is set before the second is taken off, the reverse of MoveOutTip: an AutoStepTime of
// 10 shows 10 with a full ring and ends on 1 with a tenth of it. A time of zero leaves through the
// first branch, before the division by total.
Routine LevelViewBase::StartAutoStep()
{
    if (BoardControl* control = Board("auto-step")) {
        control->SetAutoStep(true);
    }
    int count = LogicManager::Tunable().AutoStepTime;
    const float total = static_cast<float>(count);
    if (GameObject* badge = AutoBadge()) {
        badge->SetActive(true);
    }
    for (;;) {
        if (count <= 0) {
            // Auto-step is switched off only after the frame has ended, so it stays the same
            // throughout that last frame.
            co_await WaitForEndOfFrame{};
            if (GameObject* badge = AutoBadge()) {
                badge->SetActive(false);
            }
            if (BoardControl* control = Board("the end of auto-step")) {
                control->SetAutoStep(false);
            }
            co_return;
        }
        if (btnAutoProgress) {
            btnAutoProgress->SetFillAmount(static_cast<float>(count) / total);
        }
        SetLabel(btnAutoProgressTxt, std::to_string(count));
        if (Counting()) {
            --count;
        }
        // The routine wakes each second even while paused; the count and the ring then simply stay
        // as they are.
        co_await WaitForSeconds{1};
    }
}

} // namespace tw
