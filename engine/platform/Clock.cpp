#include "engine/platform/Clock.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace tw {
namespace {

struct ClockState {
    bool set = false;
    DateTime start;
    // Seconds past `start`, fractional so that many short frames add up.
    double elapsed = 0.0;
};

ClockState& State()
{
    static ClockState state;
    return state;
}

DateTime SystemNow()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) {
        return DateTime::MinValue;
    }
    DateTime out{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
    // A leap second reads as the last ordinary one.
    if (out.second > 59) {
        out.second = 59;
    }
    return out.IsValid() ? out : DateTime::MinValue;
}

} // namespace

DateTime Clock::Now()
{
    const auto& s = State();
    if (!s.set) {
        return SystemNow();
    }
    // Frame durations summed in floating point can fall a hair short of a whole second.
    constexpr double slack = 1e-6;
    return s.start.AddSeconds(static_cast<std::int64_t>(std::floor(s.elapsed + slack)));
}

void Clock::Set(const DateTime& start)
{
    if (!start.IsValid()) {
        Log::Warning("clock: refused an invalid date " + FormatIsoDateTime(start));
        return;
    }
    State() = ClockState{true, start, 0.0};
}

void Clock::Advance(double seconds)
{
    auto& s = State();
    if (s.set && std::isfinite(seconds) && seconds > 0.0) {
        // Beyond the last representable date the clock simply stands still.
        constexpr double limit = 4e11;
        s.elapsed = std::min(s.elapsed + seconds, limit);
    }
}

void Clock::UseSystem() { State() = ClockState{}; }

bool Clock::IsSet() { return State().set; }

} // namespace tw
