/*
 * Opens levels and hands out a snapshot of the board's progress.
 */
#include "src/board/MapManager.h"

#include "engine/core/Time.h"

namespace tw {

// True means that the build routine was started, not that the board is ready; isReady tells that.
// On false the previous board is left as it was.
bool MapManager::OpenLevel(Config::GameModel mode, int index)
{
    if (!InitMap(mode, index)) {
        return false;
    }
    if (mode == Config::GameModel::Puzzle) {
        CreatePuzzle();
    } else {
        CreateNormal();
    }
    return true;
}

BoardProgress MapManager::Progress() const
{
    BoardProgress out;
    out.needmatch = needmatch;
    out.needmatchTotal = needmatchTotal;
    out.isGameing = isGameing;
    out.isReady = isReady;
    out.gameModel = gameModel;
    out.nowLayerIndex = nowLayerIndex;
    out.xCount = xCount;
    out.yCount = yCount;
    out.size = size;
    return out;
}

void MapManager::NoteActivity() { idleTime = Time::time; }

} // namespace tw
