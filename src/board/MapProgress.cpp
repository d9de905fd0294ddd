/*
 * Decides what follows a landed move: play goes on, the out-of-moves notice shows, the next part
 * starts, or the win is reported. CheckGameFinish takes the outcome once and hands over to the
 * small steps below it. EndPartInPlay clears isReady, and DestroyOldLayer sets it again once the
 * cleared layer has had time to leave, so checks that wake in between see a part out of play.
 * ShowReview, ExitGame and Replay are entered from outside this flow.
 */
#include "src/board/MapManager.h"

#include "engine/core/Random.h"
#include "src/board/BoardRules.h"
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
    // The search for a move goes in as a function, so it runs only if OutcomeOf calls it. The
    // result is kept for the steps after the waits, because EndPartInPlay makes a later standing
    // read as out of play.
    const BoardRules::Outcome outcome = BoardRules::OutcomeOf(CurrentStanding(),
                                                              [this] { return FindExchange(false); });
    switch (outcome) {
    case BoardRules::Outcome::Decided: co_return;
    case BoardRules::Outcome::GoesOn: PlayOn(); co_return;
    case BoardRules::Outcome::OutOfMoves: ShowMoveOut(true); co_return;
    case BoardRules::Outcome::Cleared:
    case BoardRules::Outcome::Won: break;
    }
    EndPartInPlay();
    co_await WaitForSeconds{0.5f};
    // A pause may have begun during the wait, so it is tested again here.
    while (isGamePause) {
        co_await NextFrame{};
    }
    if (outcome == BoardRules::Outcome::Cleared) {
        StartNextPart();
        co_return;
    }
    if (gameModel != Config::GameModel::Puzzle) {
        WinNormal();
        co_return;
    }
    // Saved before the picture is shown, so the win is kept even if the board is left during the
    // reveal.
    StorePuzzleDone();
    co_await WaitForSeconds{RevealPicture(*this)};
    while (isGamePause) {
        co_await NextFrame{};
    }
    waitmoving = false;
    ReportWin();
}

BoardRules::Standing MapManager::CurrentStanding() const
{
    const bool puzzle = gameModel == Config::GameModel::Puzzle;
    // `part` counts from 0 and `parts` is a size: the last of three layers has part 2 and parts 3.
    return {.inPlay = isReady,
            .needmatch = needmatch,
            .part = puzzle ? nowGroupIndex : nowLayerIndex,
            .parts = static_cast<int>(puzzle ? groups.size() : layers.size())};
}

void MapManager::PlayOn()
{
    ShowMoveOut(false);
    // While auto-step runs, every move by hand is followed by one automatic move.
    if (isMouseClick && isAutoStep && !waitmoving) {
        // ClickItem sets isMouseClick from playerTap, so a move made with playerTap false ends the
        // chain here.
        FindExchange(true);
    }
}

void MapManager::EndPartInPlay()
{
    // Only this check goes on: the ones of later moves find the part no longer in play.
    isReady = false;
    ShowMoveOut(false);
    if (gameModel != Config::GameModel::Puzzle) {
        if (BoardScreen* screen = Screen()) {
            screen->StartTimer();
        }
    }
}

void MapManager::StartNextPart()
{
    if (gameModel != Config::GameModel::Puzzle) {
        StartRoutine("DestroyOldLayer", DestroyOldLayer());
        return;
    }
    // The finished group is dealt with while nowGroupIndex still points at it; the index moves and
    // is saved afterwards, so clearing the part at index 0 stores g = 1.
    AlphaOldGroup(GetNowGroup());
    ++nowGroupIndex;
    if (nowPuzzle && DataCenter::instance) {
        nowPuzzle->g = nowGroupIndex;
        DataCenter::instance->SavePuzzle();
    }
    StartRoutine("WaitCreatePuzzle", WaitCreatePuzzle());
}

void MapManager::WinNormal()
{
    if (DataCenter::instance) {
        DataCenter::instance->SetLevel(mapIndex);
    }
    // The won layer leaves as every layer does, so nothing stays beside the dialog.
    FlyOffLayer();
    ReportWin();
}

void MapManager::StorePuzzleDone()
{
    if (nowPuzzle && DataCenter::instance) {
        nowPuzzle->g = 0;
        nowPuzzle->cp = true;
        DataCenter::instance->SavePuzzle();
    }
}

void MapManager::ReportWin()
{
    if (!host) {
        return;
    }
    host->OpenLevelComplete();
    if (gameModel == Config::GameModel::Puzzle) {
        host->DealTask(ITask::TaskType::Puzzle);
        host->RefreshSkin(ISkin::SkinUnlockType::Puzzle);
        return; // a puzzle sends no analytics report
    }
    host->DealTask(ITask::TaskType::Normal);
    host->RefreshSkin(ISkin::SkinUnlockType::Normal);
    host->Report_Chapter(mapIndex);
}

Routine MapManager::DestroyOldLayer()
{
    if (DataCenter::instance && DataCenter::instance->isVibrationOn && host) {
        host->Vibrate();
    }
    // GetMapLayer must still give the cleared layer here, so the pieces leave before the index
    // moves on. waitmoving then keeps ClickItem from lifting anything during the 0.8 seconds that
    // follow.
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
                // A piece already being destroyed gets no second flight.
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

// With reviewCount at 1, the first call offers the revive and leaves 0, and the next opens the
// fail dialog. The count drops even when there is no host.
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
    // gameModel is read after the reset, so ResetMap has to leave it unchanged.
    ResetMap();
    if (gameModel == Config::GameModel::Puzzle) {
        if (BoardScreen* screen = Screen()) {
            screen->ShowMoveOut(false);
        }
        // The saved group goes back to 0 as well, before CreatePuzzle, so the replay and the
        // stored progress both start from the first group.
        nowGroupIndex = 0;
        if (nowPuzzle && DataCenter::instance) {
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
