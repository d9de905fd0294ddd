#pragma once

#include "engine/platform/DateTime.h"

namespace tw {

// The local wall clock. By default it reads the system clock; Set switches it to a replaceable
// clock that starts at the given time and moves only by Advance, which the main loop calls with
// each frame's unscaled duration. Tests and scripted runs use it to stand at any date.
class Clock {
public:
    static DateTime Now();
    // An invalid value is refused with a log line and leaves the clock as it was.
    static void Set(const DateTime& start);
    static void Advance(double seconds);
    static void UseSystem();
    static bool IsSet();
};

} // namespace tw
