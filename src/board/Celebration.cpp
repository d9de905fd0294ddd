/*
 * Throws the surviving pieces of the board's current layer outwards, then sets off six delayed
 * particle bursts at random points of the play extent. The pieces move even when no framing or
 * extent is found; the bursts need it and are skipped then.
 */
#include "src/board/Celebration.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/gfx/ParticleBurst.h"
#include "engine/tween/Tweens.h"
#include "src/board/BoardFraming.h"
#include "src/board/MapManager.h"

namespace tw {
namespace {

constexpr const char* Confetti[] = {"#D55E00", "#56B4E9", "#F0E442", "#009E73", "#CC79A7", "#E69F00"};

void Burst(Transform* parent, Vec3 at, Color colour, float delay)
{
    GameObject* emitter = GameObject::Create("confetti", parent);
    emitter->transform().SetPosition(at);
    auto* burst = emitter->AddComponent<ParticleBurst>();
    burst->settings.count = 26;
    burst->settings.speedMin = 3;
    burst->settings.speedMax = 9;
    burst->settings.lifetime = 1.4f;
    burst->settings.gravity = 7;
    burst->settings.startSize = 0.42f;
    burst->settings.endSize = 0.2f;
    burst->settings.color = colour;
    WeakRef<ParticleBurst> weak(burst);
    // The tween has an empty step and serves purely as a timer. The weak reference covers an
    // emitter destroyed along with the board before the delay ends.
    Tweens::Value(0, 1, delay, [](float) {}).OnComplete([weak] {
        if (weak) weak->Play();
    });
    // The emitter outlives its start by 2 s, longer than the 1.4 s a particle lives.
    GameObject::Destroy(emitter, delay + 2.0f);
}

} // namespace

void Celebrate(MapManager& board)
{
    LayerMap* layer = board.GetMapLayer();
    if (!layer) {
        return;
    }
    for (auto& [g, group] : *layer) {
        for (auto& [key, block] : group) {
            // Cleared blocks stay listed, and their trans must not be touched once the piece is
            // gone.
            if (!block->obj || block->obj->IsDestroying()) {
                continue;
            }
            Vec3 away{Random::Range(-20.0f, 20.0f), Random::Range(-20.0f, 20.0f), 0};
            Tweens::MoveLocal(*block->trans, block->trans->localPosition() + away, 0.6f).SetEase(Ease::InQuart);
        }
    }
    auto* framing = board.gameObject().GetComponent<BoardFraming>();
    std::optional<LayerExtent> extent = framing ? framing->PlayExtent() : std::nullopt;
    if (!extent) {
        return;
    }
    // The bound matches the six Confetti entries; the bursts start 0.12 s apart, from 0 to 0.6 s.
    for (int i = 0; i < 6; ++i) {
        Vec3 at{Random::Range(extent->minX, extent->maxX), Random::Range(extent->minY, extent->maxY), -3};
        Color colour = ParseHtmlColor(Confetti[i]).value_or(Color::White());
        Burst(&board.transform(), at, colour, 0.12f * static_cast<float>(i));
    }
}

} // namespace tw
