#pragma once

#include "src/kit/GameOptions.h"

namespace tw {

// Registers the game's scenes and what the QA harness may read and run (dump sections and
// commands, see engine/platform/Inspector.h). Register harness commands here rather than in a
// component's Awake: scripts are checked against them before the first scene loads. Loads
// nothing.
void RegisterGameScenes(const GameOptions& options);

// Loads the first scene. The app calls it after a script's leading preferences and clock
// commands, so that the profile reads what they stored.
void StartGame();

} // namespace tw
