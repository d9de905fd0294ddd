#pragma once

#include <vector>

namespace tw::soundgen {

// A small Schroeder-style room: parallel damped combs into series all-passes, the right
// channel's delays a little longer than the left's for width. Returns only the wet signal.
class Reverb {
public:
    Reverb(float roomSize, float damping);
    void Process(float& left, float& right);

private:
    struct Comb {
        std::vector<float> buffer;
        std::size_t index = 0;
        float store = 0.f;
        float Process(float input, float feedback, float damping);
    };
    struct AllPass {
        std::vector<float> buffer;
        std::size_t index = 0;
        float Process(float input);
    };
    struct Channel {
        std::vector<Comb> combs;
        std::vector<AllPass> allPasses;
        float Process(float input, float feedback, float damping);
    };
    static Channel MakeChannel(int spread);

    float feedback_;
    float damping_;
    Channel left_;
    Channel right_;
};

// A ping-pong echo whose repeats darken as they bounce. Returns only the repeats.
class Echo {
public:
    Echo(int delaySamples, float feedback);
    void Process(float& left, float& right);

private:
    std::vector<float> left_;
    std::vector<float> right_;
    std::size_t index_ = 0;
    float feedback_;
    float darkLeft_ = 0.f;
    float darkRight_ = 0.f;
};

} // namespace tw::soundgen
