#include "engine/core/Random.h"

namespace tw {

std::mt19937& Random::Engine()
{
    static std::mt19937 engine(5489u);
    return engine;
}

void Random::InitState(std::uint32_t seed) { Engine().seed(seed); }

int Random::Range(int min, int max)
{
    if (min >= max) {
        return min;
    }
    // Own mapping rather than std::uniform_int_distribution, whose output differs between
    // standard libraries: a seed must replay the same game everywhere.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t draw;
    do {
        draw = Engine()();
    } while (draw >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float Random::Value()
{
    return static_cast<float>(static_cast<double>(Engine()()) / 4294967295.0);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

} // namespace tw
