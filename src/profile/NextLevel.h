#pragma once

namespace tw {

// Where the normal levels lead once the player has won level `won` (0: none yet) of a season of
// `maxLevel` levels.
struct LevelRoute {
    // The level Play on the home screen opens: the next one; once the last is won (or a season
    // with fewer levels left a stored level past its end), the last one again.
    int play = 1;
    // Whether the win dialog opens `play` at once. It never leads into the last level, nor past
    // it: the last one is reached from home, and a replay of it ends at home.
    bool chainsFromWin = false;
    // Every level is won: home shows no level after `play`.
    bool everyLevelWon = false;
};

LevelRoute NextLevel(int won, int maxLevel);

} // namespace tw
