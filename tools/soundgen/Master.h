#pragma once

#include "tools/soundgen/Dsp.h"

namespace tw::soundgen {

// Music sits well under the effects: every loop is brought to this peak (about -6 dBFS).
inline constexpr float MusicPeak = 0.5f;

// One gain for the whole loop, so the seam stays exactly as continuous as the mix was.
void MasterMusic(Stereo& loop);

double ToDecibels(float amplitude);

} // namespace tw::soundgen
