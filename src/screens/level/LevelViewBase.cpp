#include "src/screens/level/LevelViewBase.h"

#include "engine/core/Format.h"
#include "src/board/MapManager.h"
#include "src/shell/LogicManager.h"

namespace tw {

namespace {
bool Counting(const MapManager* board) { return board && !board->isGamePause && board->isReady; }
} // namespace

void LevelViewBase::RefreshUI()
{
    MapManager* board = MapManager::instance;
    if (!board) {
        return;
    }
    progressText = Format("{0}/{1}", board->needmatchTotal - board->needmatch, board->needmatchTotal);
    bottomShown = board->isReady;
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
    StopRoutine("MoveOutTip");
}

Routine LevelViewBase::MoveOutTip()
{
    int count = LogicManager::Tunable().GameOverTime;
    for (;;) {
        if (count <= 0) {
            isMoveOutShow = false;
            if (MapManager::instance) {
                MapManager::instance->ShowReview();
            }
            co_return;
        }
        if (Counting(MapManager::instance)) {
            --count;
        }
        outmovesText = Format("{0}s", count);
        co_await WaitForSeconds{1};
    }
}

Routine LevelViewBase::StartAutoStep()
{
    MapManager* board = MapManager::instance;
    if (board) {
        board->isAutoStep = true;
    }
    int count = LogicManager::Tunable().AutoStepTime;
    const float total = static_cast<float>(count);
    autoBadgeShown = true;
    for (;;) {
        if (count <= 0) {
            co_await WaitForEndOfFrame{};
            autoBadgeShown = false;
            if (MapManager::instance) {
                MapManager::instance->isAutoStep = false;
            }
            co_return;
        }
        autoProgressFill = total > 0 ? static_cast<float>(count) / total : 0;
        autoProgressText = std::to_string(count);
        if (Counting(MapManager::instance)) {
            --count;
        }
        co_await WaitForSeconds{1};
    }
}

} // namespace tw
