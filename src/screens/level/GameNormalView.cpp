#include "src/screens/level/GameNormalView.h"

#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "src/board/MapManager.h"
#include "src/shell/LogicManager.h"
#include "src/shell/SingleInstance.h"
#include "src/shell/SoundManager.h"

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
    InitMap(index);
    RefreshUI();
    SoundManager::PlayMusic("bg_normal");
}

void GameNormalView::InitMap(int index)
{
    ResetScreen("Level", index);
    // The clock of the last level would otherwise stay up while this one is built.
    if (timeoutTxt) {
        timeoutTxt->SetText(ClockText(LogicManager::Tunable().NormalTimeOut * 60));
    }
    if (MapManager* board = MapManager::instance; board && board->InitMap(Config::GameModel::Normal, index)) {
        board->CreateNormal();
    }
}

void GameNormalView::OnMapInited()
{
    // The first-level tutorial comes with the tutorials; until then a level starts at once.
    StartTimer();
    StartRoutine("CheckIdleTime", CheckIdleTime());
}

void GameNormalView::StartTimer()
{
    StopRoutine("TimeOut");
    StartRoutine("TimeOut", TimeOut());
}

void GameNormalView::ShowTutorials(int) {}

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
        if (board && !board->isGamePause && board->isReady) {
            --count;
        }
        if (timeoutTxt) {
            timeoutTxt->SetText(ClockText(count));
        }
        co_await WaitForSeconds{1};
    }
}

} // namespace tw
