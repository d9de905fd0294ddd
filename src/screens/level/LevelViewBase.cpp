#include "src/screens/level/LevelViewBase.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/board/MapManager.h"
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

bool Counting(const MapManager* board) { return board && !board->isGamePause && board->isReady; }

void SetLabel(Text* label, std::string text)
{
    if (label) {
        label->SetText(std::move(text));
    }
}

void NoteIdle()
{
    if (MapManager* board = MapManager::instance) {
        board->idleTime = Time::time;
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

GameObject* LevelViewBase::AutoBadge() const
{
    return btnAutoProgress ? btnAutoProgress->gameObject().parentObject() : nullptr;
}

void LevelViewBase::OfferMechanicCard()
{
    if (MechanicCard::instance && MapManager::instance) {
        MechanicCard::instance->Offer(MapManager::instance->mapClass);
    }
}

bool LevelViewBase::OpenLevel(MapManager& board, Config::GameModel mode, int index)
{
    if (!board.InitMap(mode, index)) {
        Tips::ShowTip(LocalInit::Get("LevelUnavailable"));
        ViewBase::Open(ViewManager::instance ? ViewManager::instance->homeView : nullptr);
        Hide();
        return false;
    }
    if (mode == Config::GameModel::Puzzle) {
        board.CreatePuzzle();
    } else {
        board.CreateNormal();
    }
    return true;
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
    MapManager* board = MapManager::instance;
    if (!board) {
        return;
    }
    const int done = board->needmatchTotal - board->needmatch;
    if (progressSlider) {
        progressSlider->SetMaxValue(static_cast<float>(board->needmatchTotal));
        progressSlider->SetValue(static_cast<float>(done));
    }
    SetLabel(progressTxt, Format("{0}/{1}", done, board->needmatchTotal));
    if (bottom) {
        bottom->SetActive(board->isReady);
    }
}

void LevelViewBase::ShowMoveOut(bool show)
{
    if (show) {
        if (!isMoveOutShow) {
            isMoveOutShow = true;
            StartRoutine("MoveOutTip", MoveOutTip());
        }
        return;
    }
    isMoveOutShow = false;
    if (outmoves) {
        Tweens::Kill(outmoves->gameObject());
        Tweens::Scale(*outmoves, 0, 0.5f);
    }
    StopRoutine("MoveOutTip");
}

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
            if (MapManager::instance) {
                MapManager::instance->ShowReview();
            }
            co_return;
        }
        if (Counting(MapManager::instance)) {
            --count;
        }
        SetLabel(outmovesTxt, Format("{0}s", count));
        co_await WaitForSeconds{1};
    }
}

Routine LevelViewBase::CheckIdleTime()
{
    for (;;) {
        co_await WaitForSeconds{6};
        if (propsIcon.empty()) {
            continue;
        }
        Transform* icon = propsIcon[static_cast<std::size_t>(Random::Range(0, static_cast<int>(propsIcon.size())))];
        Tweens::ShakeRotation(*icon, 1.5f, {0, 0, 35}, 8, 90, true);
    }
}

void LevelViewBase::ClickSearch()
{
    NoteIdle();
    if (MapManager* board = MapManager::instance) {
        board->LookHoleWithoutKey(nullptr, nullptr);
    }
}

void LevelViewBase::ClickSwap()
{
    NoteIdle();
    const DataCenter* data = DataCenter::instance;
    if (data && data->swap > 0) {
        if (MapManager* board = MapManager::instance) {
            board->SwapTwo();
        }
        return;
    }
    OfferProp(Config::PropType::Swap);
}

void LevelViewBase::ClickAuto()
{
    NoteIdle();
    MapManager* board = MapManager::instance;
    if (board && board->isAutoStep) {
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
    NoteIdle();
    ViewBase::Open(ViewManager::instance ? ViewManager::instance->settingView : nullptr);
}

Routine LevelViewBase::StartAutoStep()
{
    if (MapManager* board = MapManager::instance) {
        board->isAutoStep = true;
    }
    int count = LogicManager::Tunable().AutoStepTime;
    const float total = static_cast<float>(count);
    if (GameObject* badge = AutoBadge()) {
        badge->SetActive(true);
    }
    for (;;) {
        if (count <= 0) {
            co_await WaitForEndOfFrame{};
            if (GameObject* badge = AutoBadge()) {
                badge->SetActive(false);
            }
            if (MapManager::instance) {
                MapManager::instance->isAutoStep = false;
            }
            co_return;
        }
        if (btnAutoProgress) {
            btnAutoProgress->SetFillAmount(static_cast<float>(count) / total);
        }
        SetLabel(btnAutoProgressTxt, std::to_string(count));
        if (Counting(MapManager::instance)) {
            --count;
        }
        co_await WaitForSeconds{1};
    }
}

} // namespace tw
