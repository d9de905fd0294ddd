#include "src/screens/level/GameNormalView.h"

#include "engine/core/Format.h"
#include "src/board/MapManager.h"
#include "src/shell/LogicManager.h"
#include "src/shell/SingleInstance.h"
#include "src/shell/SoundManager.h"

namespace tw {

void GameNormalView::Awake() { ClaimInstance(instance, *this); }

void GameNormalView::OnDestroy() { ReleaseInstance(instance, *this); }

void GameNormalView::Show(int index)
{
    StopAllRoutines();
    isMoveOutShow = false;
    if (MapManager* board = MapManager::instance; board && board->InitMap(Config::GameModel::Normal, index)) {
        board->CreateNormal();
    }
    RefreshUI();
    SoundManager::PlayMusic("bg_normal");
}

void GameNormalView::OnMapInited() { StartTimer(); }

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
        timeoutText = Format("{0:00}:{1:00}", count / 60, count % 60);
        co_await WaitForSeconds{1};
    }
}

} // namespace tw
