#pragma once

#include "engine/platform/Json.h"

#include <cstdint>

namespace tw {

// The numbers a designer tunes. The code holds the defaults; "config/tunables" overrides them.
struct Tunables {
    std::int32_t MaxLevel = 1;
    std::int32_t MaxPuzzle = 1;
    std::int32_t NormalTimeOut = 5; // minutes
    std::int32_t CoinNormalAdd = 20;
    std::int32_t CoinPuzzleAdd = 60;
    std::int32_t GameOverTime = 12; // seconds
    std::int32_t AutoStepTime = 15; // seconds
    std::int32_t ReviewCount = 1;

    static constexpr auto JsonFields()
    {
        return std::tuple{TW_JSON_FIELD(Tunables, MaxLevel),      TW_JSON_FIELD(Tunables, MaxPuzzle),
                          TW_JSON_FIELD(Tunables, NormalTimeOut), TW_JSON_FIELD(Tunables, CoinNormalAdd),
                          TW_JSON_FIELD(Tunables, CoinPuzzleAdd), TW_JSON_FIELD(Tunables, GameOverTime),
                          TW_JSON_FIELD(Tunables, AutoStepTime),  TW_JSON_FIELD(Tunables, ReviewCount)};
    }
};

} // namespace tw
