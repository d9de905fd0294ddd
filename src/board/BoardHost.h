#pragma once

#include "src/profile/Catalogues.h"
#include "src/profile/Config.h"
#include "src/profile/Tunables.h"

#include <functional>
#include <string_view>

namespace tw {

// What the board asks of the level screen around it: the normal or the puzzle screen.
class BoardScreen {
public:
    virtual ~BoardScreen() = default;

    // The progress and the aids follow the board.
    virtual void RefreshUI() = 0;
    // The out-of-moves notice and its countdown, or their end.
    virtual void ShowMoveOut(bool show) = 0;
    // The board is built and playable.
    virtual void OnMapInited() = 0;
    // A puzzle group was built: the picture of the whole puzzle shows it.
    virtual void DrawMini() {}
    // The level timer starts again from its full time.
    virtual void StartTimer() {}
    virtual void ShowTutorials(int /*step*/) {}
};

// Everything the board asks of the game above it: the screen of the mode in play, the result
// dialogs, and the services (sounds, toasts, adverts, tasks, skins, analytics, vibration).
// The main scene wires one to the board; a board without a host plays on the code's defaults
// and tells nobody.
class BoardHost {
public:
    virtual ~BoardHost() = default;

    // The level screen of that mode, or none.
    virtual BoardScreen* Screen(Config::GameModel mode) = 0;

    virtual void OpenLevelComplete() = 0;
    virtual void OpenLevelRevive() = 0;
    virtual void OpenLevelFail() = 0;
    // The win, revive and fail dialogs close, whatever they were about to do.
    virtual void CloseLevelResults() = 0;
    // Home, with the level screens closed.
    virtual void OpenHome() = 0;

    virtual const Tunables& Tunable() const = 0;
    virtual const ISkin& Skins() const = 0;
    virtual void PlaySound(std::string_view name) = 0;
    // A toast of the text of the language key `key`.
    virtual void ShowLocalisedTip(std::string_view key) = 0;
    // An interstitial advert.
    virtual void ShowInsert() = 0;
    // A rewarded advert; `reward` runs after it closes, only if it was earned.
    virtual void ShowReward(std::function<void()> reward) = 0;
    virtual void DealTask(ITask::TaskType type) = 0;
    virtual void RefreshSkin(ISkin::SkinUnlockType type) = 0;
    // A normal level was won.
    virtual void Report_Chapter(int level) = 0;
    virtual void Vibrate() = 0;
};

} // namespace tw
