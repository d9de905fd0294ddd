#pragma once

#include "app/Harness.h"

#include <cstdint>

namespace tw {

// A random player for soak runs: for `seconds` of game time it taps whatever buttons are on
// screen, plays right and wrong moves on the board, drags the camera, switches the ads
// provider's behaviour and lets time run out, all drawn from `seed`, through the same commands a
// QA script uses. It knows no screen by name, so screens added later are played as well.
// Exit status 0, or 1 when the run ended (frame limit, closed window) before its time was up.
int RunAutoplay(const HarnessHost& host, double seconds, std::uint32_t seed);

} // namespace tw
