/*
 * Forwards what the board asks of its BoardHost to the views, managers and services of the game,
 * so the board depends only on that interface. Attach makes the link and has to run before the
 * board can reach the host. Dialogs are looked up through ViewManager at the time of the call, so
 * nothing here caches a view.
 */
#include "src/shell/GameBoardHost.h"

#include "engine/core/GameObject.h"
#include "engine/core/Needed.h"
#include "src/board/MapManager.h"
#include "src/screens/level/GameNormalView.h"
#include "src/screens/level/GamePuzzleView.h"
#include "src/screens/meta/SkinManager.h"
#include "src/screens/meta/TaskManager.h"
#include "src/shell/AdManager.h"
#include "src/shell/AnalyticsReporter.h"
#include "src/shell/Common.h"
#include "src/shell/LocalInit.h"
#include "src/shell/LogicManager.h"
#include "src/shell/SoundManager.h"
#include "src/shell/Tips.h"
#include "src/shell/ViewBase.h"
#include "src/shell/ViewManager.h"

namespace tw {

namespace {
// Takes a pointer to member so that callers only name the dialog. The result is null without a
// ViewManager or when the field is not set.
ViewBase* View(ViewBase* ViewManager::*field)
{
    ViewManager* views = Needed(ViewManager::instance, "a dialog the board asked for");
    return views ? views->*field : nullptr;
}
} // namespace

GameBoardHost* GameBoardHost::Attach(MapManager& board)
{
    auto* host = board.gameObject().AddComponent<GameBoardHost>();
    // The board gets a weak reference tied to the host's token, not ownership of the host.
    board.host = WeakRef<BoardHost>(host, host->Token());
    return host;
}

BoardScreen* GameBoardHost::Screen(Config::GameModel mode)
{
    // Any mode other than Puzzle gets the normal screen. The result is null while that screen has
    // no instance.
    if (mode == Config::GameModel::Puzzle) {
        return GamePuzzleView::instance;
    }
    return GameNormalView::instance;
}

void GameBoardHost::OpenLevelComplete() { ViewBase::Open(View(&ViewManager::levelCompleteView)); }

void GameBoardHost::OpenLevelRevive() { ViewBase::Open(View(&ViewManager::levelReviveView)); }

void GameBoardHost::OpenLevelFail() { ViewBase::Open(View(&ViewManager::levelFailView)); }

void GameBoardHost::CloseLevelResults()
{
    // Hiding a dialog ends its routines: a win dialog's pending next level goes with it.
    for (auto field : {&ViewManager::levelCompleteView, &ViewManager::levelReviveView, &ViewManager::levelFailView}) {
        // Hide is called on every dialog that is set, whether or not it is open.
        if (ViewBase* view = View(field)) {
            view->Hide();
        }
    }
}

void GameBoardHost::OpenHome()
{
    // Home opens before the level screens are hidden, and both are hidden whichever mode was
    // played.
    ViewBase::Open(View(&ViewManager::homeView));
    if (auto* view = Needed(GameNormalView::instance, "hiding the level screen")) view->Hide();
    if (auto* view = Needed(GamePuzzleView::instance, "hiding the puzzle screen")) view->Hide();
}

const Tunables& GameBoardHost::Tunable() const { return LogicManager::Tunable(); }

const ISkin& GameBoardHost::Skins() const { return LogicManager::Skins(); }

void GameBoardHost::PlaySound(std::string_view name) { SoundManager::PlaySound(name); }

// The board passes a key and the text is looked up here, so the board needs no language code.
void GameBoardHost::ShowLocalisedTip(std::string_view key) { Tips::ShowTip(LocalInit::Get(key)); }

void GameBoardHost::ShowInsert() { AdManager::ShowInsert(); }

void GameBoardHost::ShowReward(std::function<void()> reward) { AdManager::ShowReward(std::move(reward)); }

void GameBoardHost::DealTask(ITask::TaskType type) { TaskManager::DealTask(type); }

void GameBoardHost::RefreshSkin(ISkin::SkinUnlockType type) { SkinManager::RefreshSkin(type); }

void GameBoardHost::Report_Chapter(int level) { AnalyticsReporter::Report_Chapter(level); }

void GameBoardHost::Vibrate() { Common::Vibrate(); }

} // namespace tw
