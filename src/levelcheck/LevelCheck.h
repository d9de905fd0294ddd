#pragma once

#include "src/board/MapClass.h"
#include "src/levelcheck/PlayUnit.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw::levels {

struct Fault {
    int layer = -1; // -1: the level as a whole
    int group = -1; // set for puzzle groups
    std::optional<std::pair<int, int>> cell;
    std::string message;
};

// Everything the board relies on in a level file, plus that every layer (normal) or group
// (puzzle) can be cleared from its start without the ad hole.
std::vector<Fault> CheckLevel(const MapClass& level, Config::GameModel kind);
std::vector<Fault> CheckLevelText(std::string_view text, Config::GameModel kind);

// "FILE: layer 1, cell (2,4): message"
std::string FormatFault(std::string_view file, const Fault& fault);

} // namespace tw::levels
