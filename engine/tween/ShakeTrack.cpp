#include "engine/tween/ShakeTrack.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

namespace tw {
namespace {

// Shakes draw from a source of their own: a shake is decoration and must not shift the
// game's seeded random stream.
float Uniform(float min, float max)
{
    static std::mt19937 source(20240611u);
    return min + (max - min) * static_cast<float>(static_cast<double>(source()) / 4294967295.0);
}

} // namespace

ShakeTrack::ShakeTrack(Transform& target, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut)
    : target_(target)
{
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    int swings = std::max(2, static_cast<int>(std::lround(duration * static_cast<float>(std::max(vibrato, 1)))));
    swings_.reserve(static_cast<std::size_t>(swings) + 1);
    swings_.push_back({});
    // One heading per axis; each swing turns it about, so the offsets go back and forth.
    float heading[3] = {0, 0, 0};
    float reach[3] = {strength.x, strength.y, strength.z};
    for (int k = 1; k < swings; ++k) {
        float decay = fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(swings) : 1.0f;
        float offset[3];
        for (int a = 0; a < 3; ++a) {
            heading[a] += (k == 1 ? 0.0f : 180.0f) + Uniform(-randomness, randomness);
            offset[a] = reach[a] * std::cos(heading[a] * math::Deg2Rad) * decay;
        }
        swings_.push_back({offset[0], offset[1], offset[2]});
    }
    swings_.push_back({});
}

void ShakeTrack::Apply(float progress)
{
    progress = math::Clamp01(progress);
    if (progress >= 1.0f) {
        target_.SetLocalEulerAngles(from_);
        return;
    }
    float at = progress * static_cast<float>(swings_.size() - 1);
    auto k = static_cast<std::size_t>(at);
    Vec3 offset = Vec3::Lerp(swings_[k], swings_[k + 1], at - static_cast<float>(k));
    target_.SetLocalEulerAngles(from_ + offset);
}

} // namespace tw
