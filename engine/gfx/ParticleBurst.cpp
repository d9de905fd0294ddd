/*
 * Spawns particles on Play, moves them in Update, and turns the living ones into quads in
 * CollectQuads. Settings are read afresh at each step, so changing gravity, lifetime, size or
 * colour also affects particles already in flight; direction and speed are fixed at the spawn.
 */
#include "engine/gfx/ParticleBurst.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/gfx/ShapeSprites.h"

#include <algorithm>
#include <cmath>

namespace tw {

void ParticleBurst::Play()
{
    Vec3 origin = transform().position();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    int count = std::clamp(settings.count, 0, 1000);
    for (int i = 0; i < count; ++i) {
        // The spread is centred on the direction: 90 degrees with a spread of 60 gives angles from
        // 60 to 120.
        float angle = (settings.directionDegrees + (unit(random_) - 0.5f) * settings.spreadDegrees) * math::Deg2Rad;
        float speed = math::Lerp(settings.speedMin, settings.speedMax, unit(random_));
        // Each particle takes its random numbers in the order angle, speed, spin; changing that
        // order changes the spray a seed gives.
        particles_.push_back({origin.x, origin.y, std::cos(angle) * speed, std::sin(angle) * speed, 0,
                              unit(random_) * 360});
    }
}

void ParticleBurst::Update()
{
    float dt = settings.unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    for (auto& p : particles_) {
        p.age += dt;
        p.vy -= settings.gravity * dt;
        p.x += p.vx * dt;
        p.y += p.vy * dt;
    }
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= settings.lifetime; });
}

void ParticleBurst::CollectQuads(const Camera& camera, std::vector<WorldQuad>& out) const
{
    if (particles_.empty()) {
        return;
    }
    // This shared pointer keeps the shape alive while the reference below is in use.
    std::shared_ptr<Sprite> shapeOwner = sprite && sprite->texture ? sprite : ShapeSprites::Circle(16, 16);
    const Sprite& shape = *shapeOwner;
    float z = transform().position().z;
    // Keeps the division by life finite when the lifetime is 0.
    float life = std::max(settings.lifetime, 1e-3f);
    // The sprite is sized so that its larger side is the particle's size.
    float side = std::max({shape.width, shape.height, 1.0f}) / (shape.pixelsPerUnit > 0 ? shape.pixelsPerUnit : 100);
    for (const auto& p : particles_) {
        float t = std::clamp(p.age / life, 0.0f, 1.0f);
        // A 32 by 16 sprite at 16 pixels per unit has side 2, so a particle of size 0.18 is scaled
        // by 0.09.
        float size = math::Lerp(settings.startSize, settings.endSize, t) / side;
        WorldQuad quad;
        quad.color = settings.color;
        if (settings.fade) {
            quad.color.a *= 1 - t;
        }
        quad.sortingOrder = sortingOrder;
        PlaceSprite(shape, camera, {p.x, p.y, z}, p.spin, {size, size}, quad);
        out.push_back(quad);
    }
}

} // namespace tw
