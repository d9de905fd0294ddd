/*
 * Creates a ring of coin images under this element and hands their motion to tweens. Each coin
 * flies and grows first, then fades, and its own delayed destroy removes it, so bursts may overlap
 * and no per-frame update is needed.
 */
#include "src/kit/CoinBurst.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/kit/ui/Icons.h"

#include <cmath>
#include <numbers>

namespace tw {

namespace {
constexpr float FlyTime = 0.55f;
constexpr float FadeTime = 0.35f;
} // namespace

void CoinBurst::Play()
{
    // With 14 coins a slot is about 25.7 degrees; jitter of at most 0.8 slot leaves neighbours at
    // least a fifth of a slot, about 5 degrees, apart.
    for (int i = 0; i < count; ++i) {
        GameObject* coin = CreateUIObject("Coin", &transform());
        auto* rect = RectTransform::Of(*coin);
        rect->SetSizeDelta({coinSize, coinSize});
        rect->SetAnchoredPosition({0, 0});
        coin->transform().SetLocalScale({0.3f, 0.3f, 1});
        auto* image = coin->AddComponent<Image>();
        image->SetSprite(Icons::Get(Icon::Coin));
        image->preserveAspect = true;
        image->raycastTarget = false;

        // Evenly round the circle with some jitter, so the spray never clumps on one side.
        const float angle = (static_cast<float>(i) + Random::Range(0.0f, 0.8f)) * 2 * std::numbers::pi_v<float> /
                            static_cast<float>(count);
        const float distance = reach * Random::Range(0.55f, 1.0f);
        Tweens::MoveLocal(coin->transform(), {std::cos(angle) * distance, std::sin(angle) * distance, 0}, FlyTime)
            .SetEase(Ease::OutCubic);
        Tweens::Scale(coin->transform(), Random::Range(0.8f, 1.15f), FlyTime * 0.6f).SetEase(Ease::OutBack);
        Tweens::Fade(*image, 0, FadeTime).SetDelay(FlyTime);
        // 0.55 s of flight plus 0.35 s of fade: the coin goes at 0.9 s, just as it has turned
        // invisible.
        GameObject::Destroy(coin, FlyTime + FadeTime);
    }
}

// Counts direct children, so the number holds only while this object has no children but coins.
int CoinBurst::Flying() const { return static_cast<int>(gameObject().children().size()); }

} // namespace tw
