#pragma once

namespace tw {

// Lets the QA harness read the board and the profile ("board", "profile") and drive the board
// ("level normal|puzzle N", "tapcell X Y").
void RegisterBoardInspector();

} // namespace tw
