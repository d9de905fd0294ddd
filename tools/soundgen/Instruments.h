#pragma once

#include "tools/soundgen/Dsp.h"

namespace tw::soundgen {

// Soft, toy-like voices: nothing bright above a few kHz, every onset a few milliseconds long.
enum class Instrument {
    ElectricPiano, // two-operator FM, warm bell-less tine
    Marimba,       // sine bar with its fourth partial, quick knock
    Pad,           // detuned triangles through a low-pass, slow swell
    Bass,          // round sine with a touch of second harmonic
    Celesta,       // music-box sparkle, harmonic partials only
    Pluck,         // short FM pluck for the pulse
    Thump,         // soft pitched-down heartbeat
    Shaker,        // a breath of band-limited noise
    Tock,          // small wooden knock
};

// One note: `seconds` is how long it is held; the result also holds its release tail.
Mono RenderNote(Instrument instrument, double hz, double seconds, float velocity, std::uint32_t seed);

} // namespace tw::soundgen
