/*
 * Derives the route after a win: with maxLevel 10, won 9 gives play 10 without chaining.
 */
#include "src/profile/NextLevel.h"

#include <algorithm>

namespace tw {

LevelRoute NextLevel(int won, int maxLevel)
{
    return {.play = std::clamp(won + 1, 1, std::max(maxLevel, 1)),
            .chainsFromWin = won + 1 < maxLevel,
            .everyLevelWon = won >= maxLevel};
}

} // namespace tw
