/*
 * Drifts a repeating texture by moving the image's uvRect. LateUpdate advances a precise offset
 * and copies it to the image only once it is a screen pixel away from what is drawn, while a
 * routine started in OnEnable sets wake-ups to match that pace. Both take the size of a pixel from
 * UvPerPixel.
 */
#include "src/kit/RawUVAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "src/kit/ui/Icons.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

// Exactly -1 and 1 are kept; 1.01 becomes 0.
float Wrapped(float offset) { return offset < -1 || offset > 1 ? 0.0f : offset; }

// Canvas units one repeat of the pattern spans.
constexpr float PatternTile = 300;

} // namespace

void RawUVAnim::OnEnable() { StartRoutine("WakeForNextPixel", WakeForNextPixel()); }

float RawUVAnim::UvPerPixel() const
{
    auto* rect = img ? img->rectTransform() : nullptr;
    if (!rect) {
        return 0;
    }
    Rect shown = rect->screenRect();
    if (shown.width <= 0 || shown.height <= 0) {
        return 0;
    }
    // The smaller of the two axes counts, so the finer one sets the step.
    return std::min(img->uvRect.width / shown.width, img->uvRect.height / shown.height);
}

Routine RawUVAnim::WakeForNextPixel()
{
    for (;;) {
        // The faster axis sets the wait: at speed 0.02 and 1/300 of a texture per pixel it is
        // about 0.17 seconds, or six wakes a second.
        const float fastest = std::max(std::abs(speed.x), std::abs(speed.y));
        const float perPixel = UvPerPixel();
        // Still, it only needs a look now and then; off screen, every frame.
        co_await WaitForSeconds{fastest <= 0 ? 1.0f : perPixel / fastest};
    }
}

void RawUVAnim::LateUpdate()
{
    // Added up here and not in uvRect, so steps smaller than a pixel are not lost.
    uvOffset = uvOffset + speed * Time::deltaTime;
    uvOffset = {Wrapped(uvOffset.x), Wrapped(uvOffset.y)};
    if (!img) {
        return;
    }
    const float perPixel = UvPerPixel();
    const bool moved = std::abs(uvOffset.x - img->uvRect.x) >= perPixel ||
                       std::abs(uvOffset.y - img->uvRect.y) >= perPixel;
    // With no pixel size to compare against, the offset is written straight through.
    if (perPixel <= 0 || moved) {
        img->uvRect = {uvOffset.x, uvOffset.y, img->uvRect.width, img->uvRect.height};
    }
}

RawUVAnim* MovingPattern(Transform* parent)
{
    GameObject* object = CreateUIObject("Pattern", parent);
    auto* rect = RectTransform::Of(*object);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    auto* image = object->AddComponent<RawImage>();
    image->SetTexture(Icons::PatternTile());
    image->SetColor({1, 1, 1, 0.035f});
    image->raycastTarget = false;
    Rect area = rect->rect();
    // Before the canvas has a size the reference portrait canvas stands in.
    const float width = area.width > 0 ? area.width : 1080, height = area.height > 0 ? area.height : 1920;
    // Both sides are divided by the same tile size, so the pattern is not stretched: 1080 by 1920
    // shows 3.6 by 6.4 repeats.
    image->uvRect = {0, 0, width / PatternTile, height / PatternTile};
    auto* anim = object->AddComponent<RawUVAnim>();
    anim->img = image;
    anim->speed = {0.02f, 0.012f};
    return anim;
}

} // namespace tw
