#include "src/board/MapManager.h"

#include "engine/core/Random.h"
#include "src/board/PictureReveal.h"
#include "src/board/ScrewItem.h"
#include "src/profile/DataCenter.h"

namespace tw {

void MapManager::StartCheckGameFinish() { StartRoutine("CheckGameFinish", CheckGameFinish()); }

Routine MapManager::CheckGameFinish()
{
    RefreshUI();
    co_await WaitForSeconds{0.4f};
    // The level ends or moves on only in play: behind the pause dialog it waits, and leaving
    // from there (home, replay) ends it with the board.
    while (isGamePause) {
        co_await NextFrame{};
    }
    if (!isReady) {
        // An earlier check took the clearing, and the next layer or group is not in play yet: its
        // counts and its list are still being made, so this move has nothing left to decide.
        co_return;
    }
    if (needmatch > 0) {
        if (FindExchange(false)) {
            ShowMoveOut(false);
            // While auto-step runs, every move by hand is followed by one automatic move.
            if (isMouseClick && isAutoStep && !waitmoving) {
                FindExchange(true);
            }
        } else {
            ShowMoveOut(true);
        }
        co_return;
    }
    isReady = false;
    const bool puzzle = gameModel == Config::GameModel::Puzzle;
    ShowMoveOut(false);
    if (!puzzle) {
        if (BoardScreen* screen = Screen()) {
            screen->StartTimer();
        }
    }
    co_await WaitForSeconds{0.5f};
    while (isGamePause) {
        co_await NextFrame{};
    }
    DataCenter* data = DataCenter::instance;
    if (!puzzle) {
        if (nowLayerIndex < static_cast<int>(layers.size()) - 1) {
            StartRoutine("DestroyOldLayer", DestroyOldLayer());
            co_return;
        }
        data->SetLevel(mapIndex);
        // The won layer leaves as every layer does, so nothing stays beside the dialog.
        FlyOffLayer();
        if (host) {
            host->OpenLevelComplete();
            host->DealTask(ITask::TaskType::Normal);
            host->RefreshSkin(ISkin::SkinUnlockType::Normal);
            host->Report_Chapter(mapIndex);
        }
        co_return;
    }
    if (nowGroupIndex < static_cast<int>(groups.size()) - 1) {
        AlphaOldGroup(GetNowGroup());
        ++nowGroupIndex;
        if (nowPuzzle) {
            nowPuzzle->g = nowGroupIndex;
            data->SavePuzzle();
        }
        StartRoutine("WaitCreatePuzzle", WaitCreatePuzzle());
        co_return;
    }
    if (nowPuzzle) {
        nowPuzzle->g = 0;
        nowPuzzle->cp = true;
        data->SavePuzzle();
    }
    co_await WaitForSeconds{RevealPicture(*this)};
    while (isGamePause) {
        co_await NextFrame{};
    }
    waitmoving = false;
    if (host) {
        host->OpenLevelComplete();
        host->DealTask(ITask::TaskType::Puzzle);
        host->RefreshSkin(ISkin::SkinUnlockType::Puzzle);
    }
}

Routine MapManager::DestroyOldLayer()
{
    if (DataCenter::instance->isVibrationOn && host) {
        host->Vibrate();
    }
    FlyOffLayer();
    waitmoving = true;
    ++nowLayerIndex;
    co_await WaitForSeconds{0.8f};
    waitmoving = false;
    isReady = true;
    RefreshLayer();
    CheckNormalDeal();
    OpenSatisfiedLocks();
    RefreshUI();
    if (mapIndex <= 1) {
        if (BoardScreen* screen = Screen()) {
            screen->ShowTutorials(2);
        }
    }
    ClearIfNothingToDo();
}

void MapManager::FlyOffLayer()
{
    if (LayerMap* layer = GetMapLayer()) {
        for (auto& [g, group] : *layer) {
            for (auto& [key, block] : group) {
                if (block->obj && !block->obj->IsDestroying()) {
                    Vec3 away{Random::Range(-20.0f, 20.0f), Random::Range(-20.0f, 20.0f), 0};
                    FlyOff(*block, away);
                }
            }
        }
    }
    cacheScrew = nullptr; // a selection leaves with its layer
}

void MapManager::AlphaOldGroup(int g)
{
    LayerMap* layer = GetMapLayer();
    BlockMap* group = layer ? layer->Find(g) : nullptr;
    if (!group) {
        return;
    }
    cacheScrew = nullptr; // a selection leaves with its group
    for (auto& [key, block] : *group) {
        if (!block->obj) {
            continue;
        }
        if (block->mapItem->t == 1) {
            block->obj->SetActive(false);
        } else if (block->screwItem) {
            block->screwItem->SetAlpha();
        }
    }
}

void MapManager::ShowReview()
{
    if (reviewCount > 0) {
        --reviewCount;
        if (host) {
            host->OpenLevelRevive();
        }
    } else if (host) {
        host->OpenLevelFail();
    }
}

void MapManager::ExitGame()
{
    isGameing = false;
    if (host) {
        host->CloseLevelResults();
        host->OpenHome();
    }
    ResetMap();
}

void MapManager::Replay()
{
    if (host) {
        host->CloseLevelResults();
    }
    ResetMap();
    if (gameModel == Config::GameModel::Puzzle) {
        if (BoardScreen* screen = Screen()) {
            screen->ShowMoveOut(false);
        }
        nowGroupIndex = 0;
        if (nowPuzzle) {
            nowPuzzle->g = 0;
            DataCenter::instance->SavePuzzle();
        }
        CreatePuzzle();
        return;
    }
    if (BoardScreen* screen = Screen()) {
        screen->StartTimer();
        screen->ShowMoveOut(false);
    }
    CreateNormal();
}

} // namespace tw
