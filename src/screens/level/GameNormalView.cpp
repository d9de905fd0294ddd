#include "src/screens/level/GameNormalView.h"

#include "engine/core/Format.h"
#include "engine/core/SingleInstance.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "src/board/MapManager.h"
#include "src/kit/LocalInit.h"
#include "src/kit/LogicManager.h"
#include "src/kit/SoundManager.h"
#include "src/screens/level/TutorialsGame.h"

#include <algorithm>

namespace tw {

namespace {
std::string ClockText(int seconds) { return Format("{0:00}:{1:00}", seconds / 60, seconds % 60); }
} // namespace

void GameNormalView::Awake() { ClaimInstance(instance, *this); }

void GameNormalView::OnDestroy() { ReleaseInstance(instance, *this); }

void GameNormalView::Show(int index)
{
    // A timer or countdown of the previous level ends here.
    StopAllRoutines();
    if (!InitMap(index)) {
        return;
    }
    RefreshUI();
    SoundManager::PlayMusic("bg_normal");
}

bool GameNormalView::InitMap(int index)
{
    ResetScreen("Level", index);
    // The clock of the last level would otherwise stay up while this one is built.
    if (timeoutTxt) {
        timeoutTxt->SetText(ClockText(LogicManager::Tunable().NormalTimeOut * 60));
        ShowHurry(false, false);
    }
    MapManager* board = MapManager::instance;
    if (!board) {
        return false;
    }
    return OpenLevel(*board, Config::GameModel::Normal, index);
}

void GameNormalView::RefreshUI()
{
    LevelViewBase::RefreshUI();
    const MapManager* board = MapManager::instance;
    if (!layerCounter || !board) {
        return;
    }
    const int total = static_cast<int>(board->mapClass.layers.size());
    layerCounter->SetText(
        total > 0 ? Format(LocalInit::Get("LayerCounter"), std::min(board->nowLayerIndex + 1, total), total) : "");
}

void GameNormalView::OnMapInited()
{
    if (tutorialsGame) {
        tutorialsGame->Step1();
    }
    OfferMechanicCard();
    StartTimer();
    StartRoutine("CheckIdleTime", CheckIdleTime());
}

void GameNormalView::StartTimer()
{
    StopRoutine("TimeOut");
    StartRoutine("TimeOut", TimeOut());
}

void GameNormalView::ShowTutorials(int step)
{
    if (!tutorialsGame) {
        return;
    }
    if (step == 1) {
        tutorialsGame->Step1();
    } else if (step == 2) {
        tutorialsGame->Step2();
    }
}

void GameNormalView::ShowHurry(bool hurry, bool beat)
{
    timeoutTxt->SetColor(hurry ? HurryColor : Color::White());
    Transform& clock = timeoutTxt->transform();
    if (!hurry) {
        clock.SetLocalScale(Vec3::One());
        return;
    }
    if (beat) {
        // One beat a second, on the tick.
        clock.SetLocalScale(Vec3::One());
        Tweens::NewSequence()
            .Append(Tweens::Scale(clock, 1.22f, 0.12f))
            .Append(Tweens::Scale(clock, 1.0f, 0.3f));
    }
}

Routine GameNormalView::TimeOut()
{
    int count = LogicManager::Tunable().NormalTimeOut * 60;
    for (;;) {
        MapManager* board = MapManager::instance;
        if (count <= 0) {
            if (board) {
                board->ShowReview();
            }
            co_return;
        }
        const bool running = board && !board->isGamePause && board->isReady;
        if (running) {
            --count;
        }
        if (timeoutTxt) {
            timeoutTxt->SetText(ClockText(count));
            ShowHurry(count <= HurryFrom, running);
        }
        co_await WaitForSeconds{1};
    }
}

} // namespace tw
