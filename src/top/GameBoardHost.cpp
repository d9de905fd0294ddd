/*
 * Carries the board's requests to the screens, dialogs and services around it. Attach adds the
 * host to the board's own object and gives the board a reference to it, which has to happen before
 * the board makes a request. Dialog requests go through View, which reads the current ViewManager
 * on each call, while level screens are reached through their own instances.
 */
#include "src/top/GameBoardHost.h"

#include "engine/core/GameObject.h"
#include "src/board/MapManager.h"
#include "src/kit/AdManager.h"
#include "src/kit/AnalyticsReporter.h"
#include "src/kit/Common.h"
#include "src/kit/LocalInit.h"
#include "src/kit/LogicManager.h"
#include "src/kit/SkinManager.h"
#include "src/kit/SoundManager.h"
#include "src/kit/TaskManager.h"
#include "src/kit/Tips.h"
#include "src/kit/ViewBase.h"
#include "src/kit/ViewManager.h"
#include "src/screens/level/GameNormalView.h"
#include "src/screens/level/GamePuzzleView.h"

namespace tw {

namespace {
// One place for the null check on ViewManager: callers name a field and get null if the manager is
// absent or the field is empty.
ViewBase* View(ViewBase* ViewManager::*field)
{
    return ViewManager::instance ? ViewManager::instance->*field : nullptr;
}
} // namespace

GameBoardHost* GameBoardHost::Attach(MapManager& board)
{
    auto* host = board.gameObject().AddComponent<GameBoardHost>();
    // The reference is weak, so the board does not keep the host alive; the token goes with it to
    // identify the host's lifetime.
    board.host = WeakRef<BoardHost>(host, host->Token());
    return host;
}

BoardScreen* GameBoardHost::Screen(Config::GameModel mode)
{
    // Puzzle is the only mode singled out; the others share the normal screen. Callers can get
    // null if the screen has no instance.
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
        // A dialog that is not set is skipped, so the remaining ones are still hidden.
        if (ViewBase* view = View(field)) {
            view->Hide();
        }
    }
}

void GameBoardHost::OpenHome()
{
    ViewBase::Open(View(&ViewManager::homeView));
    // Both level screens are tried, so the caller need not say which mode was running, and one
    // without an instance is passed over.
    if (auto* view = GameNormalView::instance) view->Hide();
    if (auto* view = GamePuzzleView::instance) view->Hide();
}

// The reference may point into the live LogicManager's config, so it should be fetched again
// rather than kept beyond that instance.
const Tunables& GameBoardHost::Tunable() const { return LogicManager::Tunable(); }

const ISkin& GameBoardHost::Skins() const { return LogicManager::Skins(); }

void GameBoardHost::PlaySound(std::string_view name) { SoundManager::PlaySound(name); }

// The looked-up text is a temporary that lasts until ShowTip returns.
void GameBoardHost::ShowLocalisedTip(std::string_view key) { Tips::ShowTip(LocalInit::Get(key)); }

void GameBoardHost::ShowInsert() { AdManager::ShowInsert(); }

// The callback is moved on, so this host keeps no copy of it.
void GameBoardHost::ShowReward(std::function<void()> reward) { AdManager::ShowReward(std::move(reward)); }

void GameBoardHost::DealTask(ITask::TaskType type) { TaskManager::DealTask(type); }

void GameBoardHost::RefreshSkin(ISkin::SkinUnlockType type) { SkinManager::RefreshSkin(type); }

void GameBoardHost::Report_Chapter(int level) { AnalyticsReporter::Report_Chapter(level); }

void GameBoardHost::Vibrate() { Common::Vibrate(); }

} // namespace tw
