#include "tools/soundgen/Effects.h"

#include "tools/soundgen/Instruments.h"
#include "tools/soundgen/Reverb.h"

#include <algorithm>
#include <cmath>

namespace tw::soundgen {

namespace {

Mono Silence(double seconds)
{
    return Mono(static_cast<std::size_t>(seconds * SampleRate), 0.f);
}

double TimeOf(std::size_t sample)
{
    return static_cast<double>(sample) / SampleRate;
}

void AddAt(Mono& into, const Mono& sound, double atSeconds, float gain)
{
    auto start = static_cast<std::size_t>(atSeconds * SampleRate);
    for (std::size_t i = 0; i < sound.size() && start + i < into.size(); ++i) {
        into[start + i] += sound[i] * gain;
    }
}

// One tooth of a ratchet: a tick of filtered noise on a few inharmonic metal modes.
// Modes stay under about 6 kHz so the twist reads as light, not sharp.
Mono RatchetTooth(double pitch, std::uint32_t seed)
{
    constexpr double modes[] = {1500.0, 2460.0, 3700.0};
    constexpr double levels[] = {1.0, 0.55, 0.25};
    constexpr double decays[] = {0.018, 0.012, 0.007};
    Mono tooth = Silence(0.15);
    Noise noise(seed);
    StateVariableFilter tick(2800.0 * pitch, 3.0);
    OnePoleLowPass dull(4000.0);
    for (std::size_t i = 0; i < tooth.size(); ++i) {
        double t = TimeOf(i);
        double onset = Attack(t, 0.0006);
        double ring = 0.0;
        for (int m = 0; m < 3; ++m) {
            ring += levels[m] * std::sin(TwoPi * modes[m] * pitch * t) * std::exp(-t / decays[m]);
        }
        double grit = dull.Process(tick.Process(noise.Next()).band) * std::exp(-t / 0.003);
        tooth[i] = static_cast<float>(onset * (0.6 * ring + 0.5 * grit));
    }
    FadeEnds(tooth, 0.0, 0.01);
    return tooth;
}

// The faint scrape of thread on thread, its band gliding from one pitch to another.
void AddFriction(Mono& into, double fromHz, double toHz, double seconds, float level, std::uint32_t seed)
{
    Noise noise(seed);
    StateVariableFilter band(fromHz, 1.5);
    const auto count = std::min(into.size(), static_cast<std::size_t>(seconds * SampleRate));
    for (std::size_t i = 0; i < count; ++i) {
        double x = static_cast<double>(i) / static_cast<double>(count);
        band.SetCutoff(fromHz * std::pow(toHz / fromHz, x));
        double swell = std::sin(Pi * x);
        into[i] += static_cast<float>(level * swell * band.Process(noise.Next()).band);
    }
}

// Rumble, DC and the sharpest air out, clean ends, then a fixed peak so effects sit at one
// loudness.
Mono Finish(Mono sound, double fadeOutSeconds, float peak)
{
    OnePoleHighPass rumble(30.0);
    OnePoleLowPass first(7000.0);
    OnePoleLowPass second(7000.0);
    for (float& s : sound) {
        s = second.Process(first.Process(rumble.Process(s)));
    }
    FadeEnds(sound, 0.001, fadeOutSeconds);
    float loudest = Peak(sound);
    if (loudest > 0.f) {
        Scale(sound, peak / loudest);
    }
    return sound;
}

void AddRoom(Mono& sound, float wet)
{
    Reverb room(0.7f, 0.4f);
    Mono dry = sound;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        float left = dry[i];
        float right = dry[i];
        room.Process(left, right);
        sound[i] = dry[i] + wet * left;
    }
}

} // namespace

Mono ButtonSound()
{
    Mono out = Silence(0.14);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = TimeOf(i);
        // A bubble-like pop: the pitch springs up as the body dies away.
        double hz = 500.0 + 400.0 * (1.0 - std::exp(-t / 0.015));
        phase += TwoPi * hz / SampleRate;
        double body = std::sin(phase) * Attack(t, 0.001) * std::exp(-t / 0.03);
        double tick = 0.2 * std::sin(TwoPi * 2100.0 * t) * Attack(t, 0.0005) * std::exp(-t / 0.004);
        out[i] = static_cast<float>(body + tick);
    }
    return Finish(out, 0.02, 0.6f);
}

Mono ScrewSound()
{
    Mono out = Silence(0.42);
    AddFriction(out, 900.0, 1600.0, 0.38, 0.05f, 11);
    double at = 0.012;
    for (int k = 0; k < 7; ++k) {
        // Teeth come a little faster and a semitone higher each time: the screw winds up.
        double pitch = std::pow(2.0, k / 12.0);
        AddAt(out, RatchetTooth(pitch, 100 + static_cast<std::uint32_t>(k)), at, 0.7f + 0.05f * static_cast<float>(k));
        at += 0.058 - 0.003 * k;
    }
    return Finish(out, 0.04, 0.55f);
}

Mono UnscrewSound()
{
    Mono out = Silence(0.5);
    AddFriction(out, 1500.0, 900.0, 0.26, 0.05f, 23);
    double at = 0.012;
    for (int k = 0; k < 5; ++k) {
        // Teeth slow and fall in pitch as the screw runs home...
        double pitch = std::pow(2.0, (6.0 - 1.5 * k) / 12.0);
        AddAt(out, RatchetTooth(pitch, 200 + static_cast<std::uint32_t>(k)), at, 0.75f);
        at += 0.042 + 0.006 * k;
    }
    // ...and seat with one firmer, lower click and a little knock of wood.
    const double seat = at + 0.012;
    AddAt(out, RatchetTooth(0.85, 300), seat, 1.1f);
    Mono knock = Silence(0.2);
    double phase = 0.0;
    for (std::size_t i = 0; i < knock.size(); ++i) {
        double t = TimeOf(i);
        phase += TwoPi * (120.0 + 80.0 * std::exp(-t / 0.02)) / SampleRate;
        knock[i] = static_cast<float>(std::sin(phase) * Attack(t, 0.001) * std::exp(-t / 0.045));
    }
    AddAt(out, knock, seat, 0.55f);
    return Finish(out, 0.05, 0.6f);
}

Mono WhooshSound()
{
    Mono out = Silence(0.45);
    Noise noise(7);
    StateVariableFilter band(300.0, 0.9);
    const double length = TimeOf(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        double x = TimeOf(i) / length;
        band.SetCutoff(300.0 * std::pow(2.0, 3.2 * std::sin(Pi * x)));
        // Swells in over the first third, then trails away.
        double swell = x < 0.35 ? Attack(x, 0.35) : 0.5 + 0.5 * std::cos(Pi * (x - 0.35) / 0.65);
        auto filtered = band.Process(noise.Next());
        out[i] = static_cast<float>(swell * (filtered.band + 0.3 * filtered.low));
    }
    return Finish(out, 0.02, 0.45f);
}

Mono LevelSuccessSound()
{
    Mono out = Silence(1.3);
    // C major climbing to the octave, each step doubled by a quiet music box.
    constexpr int notes[] = {72, 76, 79, 84};
    for (int k = 0; k < 4; ++k) {
        double at = 0.075 * k;
        double held = k == 3 ? 0.5 : 0.12;
        double hz = MidiToHz(notes[k]);
        AddAt(out, RenderNote(Instrument::Marimba, hz, held, 0.8f, 0), at, 1.f);
        AddAt(out, RenderNote(Instrument::Celesta, hz, held, 0.35f, 0), at, 1.f);
    }
    AddAt(out, RenderNote(Instrument::Celesta, MidiToHz(88), 0.4, 0.3f, 0), 0.3, 1.f);
    AddAt(out, RenderNote(Instrument::Celesta, MidiToHz(91), 0.4, 0.2f, 0), 0.36, 1.f);
    AddRoom(out, 0.25f);
    return Finish(out, 0.3, 0.55f);
}

Mono LevelFailedSound()
{
    Mono out = Silence(1.4);
    // G, F sharp, F: three soft sighs, the last one wavering and sagging.
    struct Sigh {
        int midi;
        double start;
        double length;
    };
    constexpr Sigh sighs[] = {{67, 0.0, 0.3}, {66, 0.32, 0.3}, {65, 0.64, 0.7}};
    OnePoleLowPass mellow(2500.0);
    for (const Sigh& sigh : sighs) {
        const bool last = &sigh == &sighs[2];
        Mono voice = Silence(sigh.length + 0.1);
        double phase = 0.0;
        for (std::size_t i = 0; i < voice.size(); ++i) {
            double t = TimeOf(i);
            double u = std::min(t / sigh.length, 1.0);
            double cents = 0.0;
            if (last) {
                cents = -40.0 * u * u + 12.0 * std::sin(TwoPi * 5.0 * t) * Attack(t, 0.25);
            }
            phase += TwoPi * MidiToHz(sigh.midi + cents / 100.0) / SampleRate;
            // The brightness opens and closes across each note, like a mouth saying "wah".
            double index = 0.15 + 0.8 * std::sin(Pi * u);
            double level = Attack(t, 0.025) * (t > sigh.length ? std::exp(-(t - sigh.length) / 0.015) : 1.0);
            if (last) {
                level *= std::exp(-t / 0.6);
            }
            voice[i] = static_cast<float>(level * std::sin(phase + index * std::sin(phase)));
        }
        AddAt(out, voice, sigh.start, 1.f);
    }
    for (float& s : out) {
        s = mellow.Process(s);
    }
    AddRoom(out, 0.15f);
    return Finish(out, 0.25, 0.42f);
}

} // namespace tw::soundgen
