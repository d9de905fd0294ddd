#pragma once

#include <cstdint>
#include <vector>

namespace tw::soundgen {

inline constexpr int SampleRate = 44100;
inline constexpr double Pi = 3.14159265358979323846;
inline constexpr double TwoPi = 2.0 * Pi;

using Mono = std::vector<float>;

struct Stereo {
    Mono left;
    Mono right;
};

// Equal temperament, A4 (MIDI 69) = 440 Hz.
double MidiToHz(double midi);

// A smooth (raised-cosine) rise from 0 to 1 over `seconds`, so no note starts with a step.
double Attack(double t, double seconds);

// Deterministic white noise in [-1, 1]: the same seed always gives the same hiss.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    float Next();

private:
    std::uint32_t state_;
};

class OnePoleLowPass {
public:
    explicit OnePoleLowPass(double cutoffHz);
    void SetCutoff(double cutoffHz);
    float Process(float x);

private:
    float coefficient_ = 0.f;
    float state_ = 0.f;
};

class OnePoleHighPass {
public:
    explicit OnePoleHighPass(double cutoffHz);
    float Process(float x);

private:
    OnePoleLowPass low_;
};

// Chamberlin state-variable filter; the cutoff may move every sample (used for sweeps).
class StateVariableFilter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };
    StateVariableFilter(double cutoffHz, double q);
    void SetCutoff(double cutoffHz);
    Output Process(float x);

private:
    float f_ = 0.f;
    float damping_ = 1.f;
    float low_ = 0.f;
    float band_ = 0.f;
};

// Peak absolute sample over both channels.
float Peak(const Stereo& sound);
float Peak(const Mono& sound);
void Scale(Stereo& sound, float gain);
void Scale(Mono& sound, float gain);

// A short cosine fade at both ends so a clip starts and stops on silence.
void FadeEnds(Mono& sound, double fadeInSeconds, double fadeOutSeconds);

} // namespace tw::soundgen
