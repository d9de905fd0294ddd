/*
 * Scales a finished loop to a fixed peak and converts amplitudes to decibels.
 */
#include "tools/soundgen/Master.h"

#include <cmath>

namespace tw::soundgen {

void MasterMusic(Stereo& loop)
{
    float peak = Peak(loop);
    if (peak > 0.f) {
        Scale(loop, MusicPeak / peak);
    }
}

double ToDecibels(float amplitude)
{
    // Zero has no finite logarithm, so silence reads -120.
    return amplitude > 0.f ? 20.0 * std::log10(static_cast<double>(amplitude)) : -120.0;
}

} // namespace tw::soundgen
