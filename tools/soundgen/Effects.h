#pragma once

#include "tools/soundgen/Dsp.h"

namespace tw::soundgen {

// One-shot effects, mono. Each starts and ends on silence and is normalised to a modest peak.
Mono ButtonSound();       // "Button": a soft rising pop
Mono ScrewSound();        // "Screw": a light ratchet twisting up
Mono UnscrewSound();      // "Unscrew": a ratchet winding down and seating with a click
Mono WhooshSound();       // "Whoosh": an airy swept breath
Mono LevelSuccessSound(); // "LevelSuccess": a bright rising arpeggio
Mono LevelFailedSound();  // "LevelFailed": a soft falling "aww"

} // namespace tw::soundgen
