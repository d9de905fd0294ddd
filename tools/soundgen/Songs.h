#pragma once

#include "tools/soundgen/Sequencer.h"

namespace tw::soundgen {

// Eight-bar loops in 4/4, each tempo chosen so a beat is a whole number of samples.
Song HomeSong();   // "bg_home": F major, 90 BPM, warm piano and marimba
Song NormalSong(); // "bg_normal": A minor / C major, 100 BPM, soft pulse for focus
Song PuzzleSong(); // "bg_puzzle": D major, 98 BPM, dreamy pad with a bouncing marimba

} // namespace tw::soundgen
