/*
 * Supplies the sample-level building blocks of the synth: pitch conversion, an onset ramp, seeded
 * noise, filters, peak, gain and end fades. The noise and the filters keep state between calls, so
 * samples must pass through one object in time order, and each separate signal needs an object of
 * its own.
 */
#include "tools/soundgen/Dsp.h"

#include <algorithm>
#include <cmath>

namespace tw::soundgen {

double MidiToHz(double midi)
{
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

double Attack(double t, double seconds)
{
    // Tested first, so zero `seconds` gives 1 from t = 0 on and the division below never sees a
    // zero.
    if (t >= seconds) {
        return 1.0;
    }
    if (t <= 0.0) {
        return 0.0;
    }
    return 0.5 - 0.5 * std::cos(Pi * t / seconds);
}

float Noise::Next()
{
    // xorshift32: tiny, fast and the same on every machine.
    state_ ^= state_ << 13;
    // A zero state would stay zero for good. The constructor turns a zero seed into 1, and these
    // shifts never bring a non-zero state to zero.
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.f - 1.f;
}

OnePoleLowPass::OnePoleLowPass(double cutoffHz)
{
    SetCutoff(cutoffHz);
}

void OnePoleLowPass::SetCutoff(double cutoffHz)
{
    // The share of the remaining gap closed per sample: 1000 Hz gives 1 - exp(-0.1425), about
    // 0.13.
    coefficient_ = static_cast<float>(1.0 - std::exp(-TwoPi * cutoffHz / SampleRate));
}

float OnePoleLowPass::Process(float x)
{
    state_ += coefficient_ * (x - state_);
    return state_;
}

OnePoleHighPass::OnePoleHighPass(double cutoffHz) : low_(cutoffHz) {}

float OnePoleHighPass::Process(float x)
{
    // A constant offset fades from the output as the low-pass settles on it.
    return x - low_.Process(x);
}

StateVariableFilter::StateVariableFilter(double cutoffHz, double q)
    : damping_(static_cast<float>(1.0 / q))
{
    SetCutoff(cutoffHz);
}

void StateVariableFilter::SetCutoff(double cutoffHz)
{
    // Past about a sixth of the sample rate this filter turns unstable; nothing here needs more.
    double hz = std::clamp(cutoffHz, 20.0, SampleRate / 6.0);
    f_ = static_cast<float>(2.0 * std::sin(Pi * hz / SampleRate));
}

StateVariableFilter::Output StateVariableFilter::Process(float x)
{
    // Keep this order: low takes the previous band, high the new low, and band the new high.
    low_ += f_ * band_;
    float high = x - low_ - damping_ * band_;
    band_ += f_ * high;
    return {low_, band_, high};
}

float Peak(const Mono& sound)
{
    float peak = 0.f;
    for (float s : sound) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

float Peak(const Stereo& sound)
{
    return std::max(Peak(sound.left), Peak(sound.right));
}

void Scale(Mono& sound, float gain)
{
    for (float& s : sound) {
        s *= gain;
    }
}

void Scale(Stereo& sound, float gain)
{
    Scale(sound.left, gain);
    Scale(sound.right, gain);
}

void FadeEnds(Mono& sound, double fadeInSeconds, double fadeOutSeconds)
{
    const std::size_t count = sound.size();
    // Capped at the clip's length, so an empty or very short clip is never indexed out of range.
    // On a short clip the two fades may overlap and multiply.
    const auto fadeIn = std::min(count, static_cast<std::size_t>(fadeInSeconds * SampleRate));
    const auto fadeOut = std::min(count, static_cast<std::size_t>(fadeOutSeconds * SampleRate));
    for (std::size_t i = 0; i < fadeIn; ++i) {
        sound[i] *= static_cast<float>(Attack(static_cast<double>(i), static_cast<double>(fadeIn)));
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        // The very last sample lands exactly on zero.
        sound[count - 1 - i] *= static_cast<float>(Attack(static_cast<double>(i), static_cast<double>(fadeOut)));
    }
}

} // namespace tw::soundgen
