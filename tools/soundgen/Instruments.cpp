/*
 * Renders one note per call into a mono buffer. RenderNote picks a voice function, which fills in
 * a Shape and passes Render a lambda giving the raw wave at time t; Render sizes the buffer,
 * applies the envelope and fades the end. Filters, noise and running phases are locals of the
 * voice function captured by reference, so nothing carries over from one note to the next.
 */
#include "tools/soundgen/Instruments.h"

#include <algorithm>
#include <cmath>

namespace tw::soundgen {

namespace {

// Tails stop once they fall this far (about -80 dB), then fade over a few samples.
constexpr double Silent = 1e-4;

struct Shape {
    double attack;  // seconds
    double decay;   // time constant of the natural decay, seconds (0: sustains)
    double release; // time constant after the note is let go, seconds
};

double Envelope(const Shape& shape, double t, double held)
{
    double level = Attack(t, shape.attack);
    if (shape.decay > 0.0) {
        level *= std::exp(-t / shape.decay);
    }
    // The release multiplies the natural decay, which keeps running. Its factor starts at 1 when t
    // equals `held`, so letting go makes no step.
    if (t > held) {
        level *= std::exp(-(t - held) / shape.release);
    }
    return level;
}

std::size_t TailLength(const Shape& shape, double held)
{
    // -ln(1e-4) is about 9.21 time constants: a release of 0.18 s adds about 1.66 s after the note
    // is let go.
    double end = held + shape.release * -std::log(Silent);
    if (shape.decay > 0.0) {
        // A decaying voice can fall silent while still held: with a decay of 0.16 s the buffer
        // ends by about 1.47 s, however long the note.
        end = std::min(end, shape.decay * -std::log(Silent));
    }
    // The attack is a lower bound, so a very short note still has room for its whole onset.
    return static_cast<std::size_t>(std::max(end, shape.attack) * SampleRate) + 1;
}

// Higher notes ring shorter, as on real bars and tines.
double PitchScaled(double seconds, double hz, double reference, double power)
{
    // For 880 Hz against a reference of 440 with power 0.4, 0.5 s becomes about 0.38 s. Notes
    // below the reference ring longer.
    return seconds * std::pow(reference / hz, power);
}

// Calls `voice` exactly once per sample with t rising from 0. Voices with filters, noise or a
// running phase depend on that, so don't skip, repeat or reorder calls.
template <typename Voice>
Mono Render(const Shape& shape, double held, Voice&& voice)
{
    Mono out(TailLength(shape, held));
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / SampleRate;
        out[i] = static_cast<float>(voice(t) * Envelope(shape, t, held));
    }
    FadeEnds(out, 0.0, 0.003);
    return out;
}

Mono ElectricPiano(double hz, double held, float velocity)
{
    Shape shape{0.004, PitchScaled(1.8, hz, 262.0, 0.5), 0.22};
    return Render(shape, held, [&](double t) {
        // Modulation depth falls from 1.6 to 0.2 times velocity, so harder notes start brighter
        // and every note mellows as it rings.
        double index = velocity * (0.2 + 1.4 * std::exp(-t / 0.3));
        // Two carriers a cent apart give a slow, warm chorus.
        double a = std::sin(TwoPi * hz * t + index * std::sin(TwoPi * hz * t));
        // At 440 Hz the carriers lie about 0.26 Hz apart, one slow beat in nearly four seconds.
        double b = std::sin(TwoPi * hz * 1.0006 * t + index * std::sin(TwoPi * hz * 1.0006 * t));
        return 0.5 * (a + b);
    });
}

Mono Marimba(double hz, double held)
{
    Shape shape{0.0015, PitchScaled(0.5, hz, 440.0, 0.4), 0.18};
    return Render(shape, held, [&](double t) {
        double bar = std::sin(TwoPi * hz * t);
        double knock = 0.16 * std::sin(TwoPi * hz * 4.0 * t) * std::exp(-t / 0.045);
        return bar + knock;
    });
}

Mono Pad(double hz, double held)
{
    // Zero decay makes Envelope hold full level until release and TailLength count the release
    // alone.
    Shape shape{0.6, 0.0, 0.7};
    OnePoleLowPass first(1100.0);
    OnePoleLowPass second(1400.0);
    constexpr double detune[] = {0.996, 1.0, 1.004};
    constexpr double phase[] = {0.0, 0.37, 0.71};
    return Render(shape, held, [&](double t) {
        double sum = 0.0;
        for (int v = 0; v < 3; ++v) {
            // p is the position in the cycle, from 0 up to 1; the next line maps 0 to 1, 0.25 to 0
            // and 0.5 to -1. The different start phases keep the three triangles from peaking
            // together at the onset.
            double p = std::fmod(hz * detune[v] * t + phase[v], 1.0);
            sum += 4.0 * std::abs(p - 0.5) - 1.0;
        }
        return second.Process(first.Process(static_cast<float>(sum / 3.0)));
    });
}

Mono Bass(double hz, double held)
{
    Shape shape{0.008, 1.4, 0.09};
    return Render(shape, held, [&](double t) {
        double p = TwoPi * hz * t;
        return std::sin(p) + 0.25 * std::sin(2.0 * p) + 0.07 * std::sin(3.0 * p);
    });
}

Mono Celesta(double hz, double held)
{
    Shape shape{0.002, PitchScaled(1.1, hz, 880.0, 0.3), 0.4};
    return Render(shape, held, [&](double t) {
        double p = TwoPi * hz * t;
        return std::sin(p) + 0.3 * std::sin(2.0 * p) * std::exp(-t / 0.35) +
               0.08 * std::sin(3.0 * p) * std::exp(-t / 0.12);
    });
}

Mono Pluck(double hz, double held, float velocity)
{
    Shape shape{0.002, 0.22, 0.08};
    OnePoleLowPass soften(2600.0);
    return Render(shape, held, [&](double t) {
        double index = velocity * 1.1 * std::exp(-t / 0.05);
        double p = TwoPi * hz * t;
        return soften.Process(static_cast<float>(std::sin(p + index * std::sin(p))));
    });
}

Mono Thump(double hz, double held)
{
    Shape shape{0.003, 0.16, 0.05};
    double phase = 0.0;
    return Render(shape, held, [&](double t) {
        double now = hz + hz * 1.5 * std::exp(-t / 0.03);
        // The pitch glides from 2.5 times `hz` down to `hz`, so phase is summed step by step;
        // sin(TwoPi * now * t) would bend the pitch wrongly as `now` changes.
        phase += TwoPi * now / SampleRate;
        return std::sin(phase);
    });
}

Mono Shaker(double held, std::uint32_t seed)
{
    Shape shape{0.004, 0.028, 0.02};
    Noise noise(seed);
    OnePoleHighPass airy(1800.0);
    OnePoleLowPass soft(5500.0);
    return Render(shape, held, [&](double) { return soft.Process(airy.Process(noise.Next())); });
}

Mono Tock(double hz, double held)
{
    Shape shape{0.001, 0.03, 0.03};
    return Render(shape, held, [&](double t) {
        // The 2.7 ratio is not a whole number, so the overtone sounds like a knock, not a
        // harmonic.
        return std::sin(TwoPi * hz * t) + 0.25 * std::sin(TwoPi * hz * 2.7 * t) * std::exp(-t / 0.012);
    });
}

} // namespace

// `seed` matters only to Shaker, which in turn ignores `hz`.
Mono RenderNote(Instrument instrument, double hz, double seconds, float velocity, std::uint32_t seed)
{
    Mono note;
    switch (instrument) {
    case Instrument::ElectricPiano: note = ElectricPiano(hz, seconds, velocity); break;
    case Instrument::Marimba: note = Marimba(hz, seconds); break;
    case Instrument::Pad: note = Pad(hz, seconds); break;
    case Instrument::Bass: note = Bass(hz, seconds); break;
    case Instrument::Celesta: note = Celesta(hz, seconds); break;
    case Instrument::Pluck: note = Pluck(hz, seconds, velocity); break;
    case Instrument::Thump: note = Thump(hz, seconds); break;
    case Instrument::Shaker: note = Shaker(seconds, seed); break;
    case Instrument::Tock: note = Tock(hz, seconds); break;
    }
    // Sets loudness for every voice; ElectricPiano and Pluck have already used velocity for
    // brightness as well.
    Scale(note, velocity);
    return note;
}

} // namespace tw::soundgen
