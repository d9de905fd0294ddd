/*
 * Paints the veil as five quads that share the element's pivot: a textured square holding the
 * round window, and four plain strips around it. A ring goes on top. Both textures hold only
 * alpha, are built on the first draw that needs them and then stay, so colour and radius can
 * change between frames without rebuilding.
 */
#include "src/screens/level/SpotlightMask.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

constexpr int Side = 256;

// A square texture whose alpha is `coverage`(distance from the centre in radii).
template <typename Coverage>
std::shared_ptr<Texture> Radial(Coverage coverage)
{
    auto texture = std::make_shared<Texture>(Side, Side, FilterMode::Bilinear);
    const float half = Side * 0.5f;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            // Measured at pixel centres: d is about 1 in the middle of a side and 1.41 in a
            // corner, so corners lie outside the circle.
            float d = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
            texture->SetPixel(x, y, Color{1, 1, 1, std::clamp(coverage(d), 0.0f, 1.0f)});
        }
    }
    texture->Apply();
    return texture;
}

} // namespace

void SpotlightMask::Draw(const UIDrawContext& context)
{
    auto* rt = rectTransform();
    if (!rt || holeRadius <= 0) {
        return;
    }
    Color veil = DrawColor(context.alpha);
    if (veil.a <= 0) {
        return;
    }
    // One texture pixel of soft edge keeps the window round at every scale.
    const float edge = 2.0f / Side;
    if (!hole_) {
        // Alpha is 0 up to d = 0.992 and 1 from d = 1.
        hole_ = Radial([edge](float d) { return (d - (1 - edge)) / edge; });
    }
    const float width = std::max(rimWidth, edge);
    if (!rim_) {
        rim_ = Radial([width, edge](float d) { return (width * 0.5f - std::abs(d - (1 - width * 0.5f))) / edge; });
    }
    // Keeping far at least r stops the strips from getting a negative width.
    const float r = holeRadius, far = std::max(reach, r);
    ScreenMapping map = rt->screenMapping();
    DrawLocalQuad(context.device, map, hole_.get(), {-r, -r, 2 * r, 2 * r}, veil);
    // The side strips take the full height and the other two only the window's width, since
    // overlapping translucent quads would show darker.
    DrawLocalQuad(context.device, map, nullptr, {-far, -far, far - r, 2 * far}, veil);
    DrawLocalQuad(context.device, map, nullptr, {r, -far, far - r, 2 * far}, veil);
    DrawLocalQuad(context.device, map, nullptr, {-r, -far, 2 * r, far - r}, veil);
    DrawLocalQuad(context.device, map, nullptr, {-r, r, 2 * r, far - r}, veil);
    Color rim = rimColor;
    rim.a *= context.alpha;
    DrawLocalQuad(context.device, map, rim_.get(), {-r, -r, 2 * r, 2 * r}, rim);
}

} // namespace tw
