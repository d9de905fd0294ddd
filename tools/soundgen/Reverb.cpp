/*
 * Turns stereo input into reverb or echo one sample at a time, overwriting both references with
 * the wet signal. Reverb feeds one mono sum to two Channels that differ only in delay length,
 * while Echo runs two delay lines that feed each other. The tail lives in the buffers, so each
 * signal needs its own object.
 */
#include "tools/soundgen/Reverb.h"

#include "tools/soundgen/Dsp.h"

namespace tw::soundgen {

namespace {

// Mutually prime delay lengths (at 44.1 kHz) keep the combs from ringing together.
constexpr int CombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int AllPassLengths[] = {556, 441, 341, 225};
constexpr int StereoSpread = 23;
constexpr float InputGain = 0.015f;
constexpr float OutputGain = 3.f;

} // namespace

float Reverb::Comb::Process(float input, float feedback, float damping)
{
    // Read before write: this slot was filled buffer.size() calls ago, so the buffer's length is
    // the delay.
    float output = buffer[index];
    // The low-pass sits inside the feedback loop, so treble fades a little more on each trip
    // round.
    store = output * (1.f - damping) + store * damping;
    buffer[index] = input + store * feedback;
    index = (index + 1) % buffer.size();
    return output;
}

float Reverb::AllPass::Process(float input)
{
    float delayed = buffer[index];
    buffer[index] = input + delayed * 0.5f;
    index = (index + 1) % buffer.size();
    return delayed - input;
}

float Reverb::Channel::Process(float input, float feedback, float damping)
{
    float sum = 0.f;
    for (Comb& comb : combs) {
        sum += comb.Process(input, feedback, damping);
    }
    for (AllPass& pass : allPasses) {
        sum = pass.Process(sum);
    }
    return sum;
}

Reverb::Channel Reverb::MakeChannel(int spread)
{
    Channel channel;
    for (int length : CombLengths) {
        // The same spread lengthens each line: 23 samples is about 0.5 ms.
        channel.combs.push_back({std::vector<float>(static_cast<std::size_t>(length + spread), 0.f)});
    }
    for (int length : AllPassLengths) {
        channel.allPasses.push_back({std::vector<float>(static_cast<std::size_t>(length + spread), 0.f)});
    }
    return channel;
}

Reverb::Reverb(float roomSize, float damping)
    : feedback_(roomSize), damping_(damping), left_(MakeChannel(0)), right_(MakeChannel(StereoSpread))
{
}

void Reverb::Process(float& left, float& right)
{
    float input = (left + right) * InputGain;
    left = left_.Process(input, feedback_, damping_) * OutputGain;
    right = right_.Process(input, feedback_, damping_) * OutputGain;
}

// `delaySamples` must be at least 1, since Process indexes the lines and takes a remainder by
// their size.
Echo::Echo(int delaySamples, float feedback)
    : left_(static_cast<std::size_t>(delaySamples), 0.f),
      right_(static_cast<std::size_t>(delaySamples), 0.f),
      feedback_(feedback)
{
}

void Echo::Process(float& left, float& right)
{
    // One pole at roughly 3 kHz, folded in by hand to keep the loop cheap.
    constexpr float darken = 0.35f;
    float outLeft = left_[index_];
    float outRight = right_[index_];
    darkLeft_ += darken * (outLeft - darkLeft_);
    darkRight_ += darken * (outRight - darkRight_);
    // New sound enters only the left line, and each line feeds the other. An input is first heard
    // on the left after one delay, then on the right after two, darkened and scaled by the
    // feedback.
    left_[index_] = (left + right) * 0.5f + darkRight_ * feedback_;
    right_[index_] = darkLeft_ * feedback_;
    index_ = (index_ + 1) % left_.size();
    left = outLeft;
    right = outRight;
}

} // namespace tw::soundgen
