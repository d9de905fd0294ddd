#pragma once

#include "engine/gfx/Color.h"
#include "engine/gfx/Texture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>

// The brushes the board's pictures are painted with: pieces and the mechanics' caps alike.
namespace tw::PaintKit {

inline float Smooth(float edge0, float edge1, float x)
{
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Coverage of a disc of radius r at distance d, anti-aliased over one pixel.
inline float Disc(float d, float r, float aa) { return 1 - Smooth(r - aa, r + aa, d); }

inline float SegmentDistance(float u, float v, float ax, float ay, float bx, float by)
{
    float px = u - ax, py = v - ay, dx = bx - ax, dy = by - ay;
    float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    float ex = px - dx * t, ey = py - dy * t;
    return std::sqrt(ex * ex + ey * ey);
}

inline Color Grey(float level, float alpha) { return {level, level, level, alpha}; }

// Paints a square picture `worldSize` units across from a function of (u, v) in [-1, 1], v up;
// `aa` is one pixel in those units, for soft edges.
// Painted when first drawn, and again should it be read after the window took it.
inline std::shared_ptr<Sprite> Paint(int size, float worldSize, std::function<Color(float u, float v, float aa)> shade)
{
    auto texture = Texture::Painted(size, size, FilterMode::Bilinear, [size, shade = std::move(shade)](Texture& t) {
        const float aa = 2.0f / static_cast<float>(size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2 - 1;
                float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2 - 1;
                t.SetPixel(x, y, shade(u, v, aa));
            }
        }
    });
    return Sprite::Create(texture, 0.5f, 0.5f, static_cast<float>(size) / worldSize);
}

// One picture per name for the whole run, made the first time it is asked for.
inline std::shared_ptr<Sprite> Cached(const std::string& name, const std::function<std::shared_ptr<Sprite>()>& make)
{
    static std::map<std::string, std::shared_ptr<Sprite>> cache;
    auto& slot = cache[name];
    if (!slot) {
        slot = make();
        slot->name = name;
    }
    return slot;
}

} // namespace tw::PaintKit
