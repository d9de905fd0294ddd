/*
 * Supplies what graphics share: hit testing against their rectangle, the combined draw colour, and
 * a helper that maps a local rectangle to a screen quad.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"

namespace tw {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

bool Graphic::Raycast(Vec2 screenPoint) const
{
    auto* rect = rectTransform();
    // An object with a plain transform has no rectangle and is never hit.
    return rect && RectTransform::RectangleContainsScreenPoint(*rect, screenPoint);
}

Color Graphic::DrawColor(float groupAlpha) const
{
    // Alphas multiply too: 0.8 in the colour, 0.75 in the tint and 0.5 from the groups give 0.3.
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a * groupAlpha};
}

void DrawLocalQuad(RenderDevice& device, const ScreenMapping& map, const Texture* texture, const Rect& local,
                   Color color, Vec2 uvMin, Vec2 uvMax)
{
    if (local.width == 0 || local.height == 0 || color.a <= 0) {
        return;
    }
    // Corners run top left, top right, bottom right, bottom left, with y up before mapping.
    const Vec2 corners[4] = {map({local.x, local.yMax()}), map({local.xMax(), local.yMax()}),
                             map({local.xMax(), local.y}), map({local.x, local.y})};
    device.DrawQuad(texture, corners, color, uvMin, uvMax);
}

} // namespace tw
