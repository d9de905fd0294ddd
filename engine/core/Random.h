#pragma once

#include <cstdint>
#include <random>

namespace tw {

// The game's one random source; seeded from the command line for reproducible runs.
class Random {
public:
    static void InitState(std::uint32_t seed);
    // Integer in [min, max): max is excluded. min >= max gives min.
    static int Range(int min, int max);
    // Real in [min, max]: both ends included.
    static float Range(float min, float max);
    // Real in [0, 1].
    static float Value();

private:
    static std::mt19937& Engine();
};

} // namespace tw
