#pragma once

#include "engine/core/Log.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tw {

// A stored or configured number brought into the range the game computes with, so that no
// sum or product on it can overflow; one log line when it had to be moved.
inline std::int32_t ClampedNumber(std::string_view what, std::int32_t value, std::int32_t lo, std::int32_t hi)
{
    const std::int32_t kept = value < lo ? lo : (value > hi ? hi : value);
    if (kept != value) {
        Log::Warning(std::string(what) + " " + std::to_string(value) + " is out of range (" + std::to_string(lo) +
                     " to " + std::to_string(hi) + "), using " + std::to_string(kept));
    }
    return kept;
}

} // namespace tw
