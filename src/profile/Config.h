#pragma once

#include <cstdint>

namespace tw {

// Shared enumerations; the numbers are stored and authored, so they never change.
struct Config {
    enum class GameModel : std::int32_t { Normal = 0, Puzzle = 1 };
    enum class PropType : std::int32_t { Coin = 0, Ticket = 1, Swap = 2, AutoStep = 3 };
};

} // namespace tw
