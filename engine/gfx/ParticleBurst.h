#pragma once

#include "engine/gfx/Color.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/WorldDrawable.h"

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace tw {

// A short spray of small sprites from the object's position, played on demand. Particles move
// in world space (they stay behind if the object moves on) and are drawn at the object's depth.
class ParticleBurst : public WorldDrawable {
public:
    struct Settings {
        int count = 12;
        float speedMin = 1.5f, speedMax = 3.5f; // world units per second
        float lifetime = 0.5f;                  // seconds
        float gravity = 6;                      // world units per second squared, downwards
        float startSize = 0.18f, endSize = 0.04f; // world units
        float directionDegrees = 90;            // 0 is +x, 90 is up
        float spreadDegrees = 360;              // full circle by default
        Color color = Color::White();
        bool fade = true;                       // alpha falls to 0 over the lifetime
        bool unscaledTime = false;
    };

    Settings settings;
    // Drawn for each particle; a small circle when none is set.
    std::shared_ptr<Sprite> sprite;

    // Adds one burst; bursts overlap.
    void Play();
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return !particles_.empty(); }
    std::size_t particleCount() const { return particles_.size(); }
    // Gives the same spray for the same seed (each burst starts with its own random source,
    // so sparks never disturb the game's random numbers).
    void SetSeed(std::uint32_t seed) { random_.seed(seed); }

    void CollectQuads(const Camera& camera, std::vector<WorldQuad>& out) const override;

protected:
    void Update() override;
    void OnDisable() override { Clear(); }

private:
    struct Particle {
        float x, y, vx, vy, age, spin;
    };
    std::vector<Particle> particles_;
    std::mt19937 random_{0x5eed};
};

} // namespace tw
