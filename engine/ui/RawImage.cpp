#include "engine/ui/RawImage.h"

#include <cmath>
#include <vector>

namespace tw {
namespace {

// Cuts [from, from + length] at whole numbers, so that each piece lies in one repeat of the texture.
std::vector<std::pair<float, float>> Pieces(float from, float length)
{
    std::vector<std::pair<float, float>> out;
    float to = from + length;
    // A window many repeats wide would cost a quad per repeat; such a window is a mistake.
    constexpr int MaxPieces = 16;
    for (float a = from; a < to && static_cast<int>(out.size()) < MaxPieces;) {
        float b = std::min(to, std::floor(a) + 1);
        out.emplace_back(a, b);
        a = b;
    }
    return out;
}

} // namespace

void RawImage::Draw(const UIDrawContext& context)
{
    auto* rt = rectTransform();
    if (!rt || uvRect.width <= 0 || uvRect.height <= 0) {
        return;
    }
    Color c = DrawColor(context.alpha);
    Rect r = rt->rect();
    ScreenMapping map = rt->screenMapping();
    for (auto [u0, u1] : Pieces(uvRect.x, uvRect.width)) {
        for (auto [v0, v1] : Pieces(uvRect.y, uvRect.height)) {
            float cellU = std::floor(u0), cellV = std::floor(v0);
            Rect local{r.x + (u0 - uvRect.x) / uvRect.width * r.width, r.y + (v0 - uvRect.y) / uvRect.height * r.height,
                       (u1 - u0) / uvRect.width * r.width, (v1 - v0) / uvRect.height * r.height};
            // Device uvs count from the top.
            DrawLocalQuad(context.device, map, texture_.get(), local, c, {u0 - cellU, 1 - (v1 - cellV)},
                          {u1 - cellU, 1 - (v0 - cellV)});
        }
    }
}

} // namespace tw
