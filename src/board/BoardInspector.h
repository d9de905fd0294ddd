#pragma once

namespace tw {

// Lets the QA harness read the board and the profile ("board", "profile") and tap the board
// ("tapcell X Y"). Levels are opened through their screens (see LevelInspector.h).
void RegisterBoardInspector();

} // namespace tw
