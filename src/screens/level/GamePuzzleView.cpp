#include "src/screens/level/GamePuzzleView.h"

#include "engine/core/SingleInstance.h"
#include "src/board/MapManager.h"
#include "src/shell/SoundManager.h"

namespace tw {

void GamePuzzleView::Awake() { ClaimInstance(instance, *this); }

void GamePuzzleView::OnDestroy() { ReleaseInstance(instance, *this); }

void GamePuzzleView::Show(int index)
{
    StopAllRoutines();
    isMoveOutShow = false;
    if (MapManager* board = MapManager::instance; board && board->InitMap(Config::GameModel::Puzzle, index)) {
        board->CreatePuzzle();
    }
    RefreshUI();
    SoundManager::PlayMusic("bg_puzzle");
}

} // namespace tw
