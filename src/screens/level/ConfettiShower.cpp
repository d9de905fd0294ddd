/*
 * Throws coloured paper rectangles from evenly spaced points across the element and moves each
 * along a ballistic curve until it has faded out. Play picks a start point and a colour for each
 * burst and calls Launch once per piece. Launch creates a child object, gives its motion to a
 * tween and schedules its destruction. The component keeps no list of pieces: Flying counts the
 * element's children, so other children would be counted as well.
 */
#include "src/screens/level/ConfettiShower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace tw {

namespace {

constexpr const char* Colours[] = {"#D55E00", "#56B4E9", "#F0E442", "#009E73", "#CC79A7", "#E69F00"};
constexpr float Gravity = 2600; // canvas units per second squared

void Launch(Transform& parent, Vec2 from, Color colour, float delay, float lifetime)
{
    GameObject* piece = CreateUIObject("Confetti", &parent);
    auto* rect = RectTransform::Of(*piece);
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetSizeDelta({Random::Range(18.0f, 26.0f), Random::Range(30.0f, 42.0f)});
    rect->SetAnchoredPosition(from);
    auto* image = piece->AddComponent<Image>();
    image->SetColor(colour);
    image->raycastTarget = false;
    // Hidden until the tween's first step after the delay. Otherwise the pieces of later bursts
    // would hang at their start points, for 0.5 s in the last of six bursts.
    piece->SetActive(false);

    // Mostly upwards and outwards, then gravity takes it; it tumbles as it goes.
    const float angle = Random::Range(0.15f, 0.85f) * std::numbers::pi_v<float>;
    const float speed = Random::Range(900.0f, 1900.0f);
    const Vec2 velocity{std::cos(angle) * speed, std::sin(angle) * speed};
    const float spin = Random::Range(-720.0f, 720.0f);
    WeakRef<GameObject> weak(piece);
    Tweens::Value(
        0, lifetime, lifetime,
        [weak, rect, image, from, velocity, spin, lifetime](float t) {
            if (!weak) {
                return;
            }
            weak->SetActive(true);
            // With an upward speed of 1300, at t = 0.5 the piece is 650 - 325 = 325 units above
            // its start, the top of its flight.
            rect->SetAnchoredPosition({from.x + velocity.x * t, from.y + velocity.y * t - 0.5f * Gravity * t * t});
            weak->transform().SetLocalEulerAngles({0, 0, spin * t});
            // Opaque until the last 0.4 s: with a lifetime of 1.6 the fade begins at t = 1.2 and
            // is half done at 1.4.
            const float fade = std::clamp((lifetime - t) / 0.4f, 0.0f, 1.0f);
            image->SetColor(image->color().WithAlpha(fade));
        })
        .SetDelay(delay)
        .LinkTo(piece->Token());
    GameObject::Destroy(piece, delay + lifetime);
}

} // namespace

void ConfettiShower::Play()
{
    const Rect area = RectTransform::Of(gameObject())->rect();
    const Vec2 size{area.width, area.height};
    for (int b = 0; b < bursts; ++b) {
        // Spread across the lower half, so the pieces rise past the card and fall back.
        const Vec2 from{size.x * (static_cast<float>(b) + 0.5f) / static_cast<float>(bursts),
                        size.y * Random::Range(0.25f, 0.45f)};
        const Color colour = ParseHtmlColor(Colours[b % std::size(Colours)]).value_or(Color::White());
        for (int i = 0; i < piecesPerBurst; ++i) {
            Launch(transform(), from, colour, 0.1f * static_cast<float>(b), lifetime);
        }
    }
}

int ConfettiShower::Flying() const { return static_cast<int>(gameObject().children().size()); }

} // namespace tw
