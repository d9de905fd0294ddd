#pragma once

#include "src/board/MapClass.h"
#include "src/profile/Config.h"

#include <string>
#include <string_view>
#include <vector>

namespace tw::levels {

// "puzzle_3.json" is a puzzle level; every other name is a normal level.
Config::GameModel KindFromFileName(std::string_view path);

// What the player clears in one go: a whole layer of a normal level, or one group of a
// puzzle's first layer. Cells keep file order.
struct PlayUnit {
    int layer = 0;
    int group = 0;
    std::vector<MapItem> cells;
};

// Normal levels: one unit per layer. Puzzles: one unit per group of layer 0, ascending `g`.
std::vector<PlayUnit> PlayUnits(const MapClass& level, Config::GameModel kind);

} // namespace tw::levels
