#pragma once

#include "engine/platform/SystemInfo.h"

#include <optional>
#include <string>

namespace tw {

// What the command line tells the game.
struct GameOptions {
    // Seconds over which the loading scene fills its bar.
    double loadingTime = 8;
    // How the local ads provider behaves: a name ParseLocalAdsMode knows ("fill", "nofill",
    // "loadfail", "showfail" or "noreward").
    std::string adsMode = "fill";
    // Shows the developer button of the settings screen.
    bool developer = false;
    // A QA script drives the run: adverts play to their end (or close early) without a tap.
    bool scripted = false;
    // The language chosen on the command line; none to follow the system.
    std::optional<SystemLanguage> language;
};

// The options the game was started with (the defaults until the game registers its scenes).
const GameOptions& CurrentGameOptions();
void SetCurrentGameOptions(const GameOptions& options);

} // namespace tw
