#pragma once

#include "src/board/MapClass.h"
#include "tools/levelkit/PlayerBot.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tw::levels {

// What the pace of a season is judged on, for one normal level.
struct LevelPace {
    int level = 0;
    BotMeasure careless;
    BotMeasure careful;                    // with the stuck rate of each layer alone
    BotMeasure inBetween;                  // the player who looks two ahead half the time
    std::set<std::pair<int, int>> opening; // the first layer's cells
    std::vector<std::string> shapes;       // the layers' shapes, as the recipe book names them
    bool frozen = false, covered = false, padlocked = false;
};

// Measures one level with both players and reads its opening and its pieces.
LevelPace MeasurePace(int number, const MapClass& level, std::vector<std::string> shapes, int plays,
                      std::uint64_t seed);

// Where the season leaves its pace, one line per fault (none: it keeps it). `levels` holds
// levels 1, 2, ... in order. The first fourteen teach the base rule as they are; from 15 on:
// the pieces arrive when they should, every fifth level is a peak for every player and every
// tenth the hardest of its ten, a breather 15 points lower follows each peak and stays under
// 20 % stuck for the careful player, the ad hole always gets a stuck player out, no level runs
// over 90 moves, the last layer is the hardest in three levels of four, no opening comes back
// within 20 levels and no level repeats another's run of shapes.
std::vector<std::string> PaceFaults(const std::vector<LevelPace>& levels);

} // namespace tw::levels
