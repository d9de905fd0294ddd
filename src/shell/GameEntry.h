#pragma once

#include "engine/platform/SystemInfo.h"

#include <optional>
#include <string>

namespace tw {

// What the command line tells the game.
struct GameOptions {
    // Seconds over which the loading scene fills its bar.
    double loadingTime = 8;
    // How the local ads provider behaves: "fill", "nofill", "loadfail", "showfail" or "noreward".
    std::string adsMode = "fill";
    // Shows the developer button of the settings screen.
    bool developer = false;
    // A QA script drives the run: adverts play to their end (or close early) without a tap.
    bool scripted = false;
    // The language chosen on the command line; none to follow the system.
    std::optional<SystemLanguage> language;
};

// Registers the game's scenes and what the QA harness may read and run (dump sections and
// commands, see engine/platform/Inspector.h). Register harness commands here rather than in a
// component's Awake: scripts are checked against them before the first scene loads. Loads
// nothing.
void RegisterGameScenes(const GameOptions& options);

// The options the game was started with (the defaults before RegisterGameScenes).
const GameOptions& CurrentGameOptions();

// Loads the first scene. The app calls it after a script's leading preferences and clock
// commands, so that the profile reads what they stored.
void StartGame();

} // namespace tw
