#pragma once

#include "tools/soundgen/Dsp.h"

#include <string>

namespace tw::soundgen {

// 16-bit PCM mono at SampleRate. Returns false (after a log line) when the file can't be written.
bool WriteWav(const std::string& path, const Mono& sound);

// Ogg Vorbis stereo at SampleRate, variable bit rate; `quality` runs from -0.1 (smallest) to 1.
// The stream serial is fixed so the same sound always gives the same file.
bool WriteOgg(const std::string& path, const Stereo& sound, float quality);

} // namespace tw::soundgen
