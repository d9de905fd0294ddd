/*
 * Paints the tile, bulb ring and pointer sprites in code, pixel by pixel. For each pixel a shape
 * gives a signed distance to its edge, Coverage turns that into a soft alpha, and Over stacks the
 * layers from the bottom up. Distances are measured at pixel centres, hence the 0.5 added to the
 * coordinates.
 */
#include "src/screens/meta/RewardArt.h"

#include "engine/core/Vector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tw::RewardArt {
namespace {

// Coverage of a pixel by a shape whose signed distance (negative inside) is `d` pixels.
float Coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

// Straight alpha over: `top` laid on `under`.
Color Over(Color top, Color under)
{
    float a = top.a + under.a * (1 - top.a);
    // With both layers fully transparent there is no colour to average, and the division below
    // would be by zero.
    if (a <= 0) {
        return {0, 0, 0, 0};
    }
    auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

std::shared_ptr<Sprite> Finish(std::shared_ptr<Texture> texture)
{
    texture->Apply();
    return Sprite::Create(std::move(texture));
}

} // namespace

std::shared_ptr<Sprite> Tile(Color face, Color rim, float rimWidth)
{
    // Two corner radii and two pixels between them: the smallest square that leaves a middle strip
    // to stretch when the sprite is sliced.
    const int side = 2 * TileRadius + 2;
    return Sprite::Create(Texture::Painted(side, side, FilterMode::Bilinear, [=](Texture& texture) {
        const float half = side * 0.5f, r = static_cast<float>(TileRadius);
        const float h = half - r;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                float qx = std::abs(x + 0.5f - half) - h, qy = std::abs(y + 0.5f - half) - h;
                float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
                // Distance to a rounded square: a small inner box grown by r. The first term
                // counts outside that box, the second is negative inside it, and at least one of
                // them is zero.
                float d = outside + std::min(std::max(qx, qy), 0.0f) - r;
                // Shifting the distance shrinks the face by the rim's width: with a rim of 6, the
                // face is half covered 6 pixels inside the edge, and the rim fills the rest.
                Color inner = face.WithAlpha(face.a * Coverage(d + rimWidth));
                Color outer = rim.WithAlpha(rim.a * Coverage(d));
                texture.SetPixel(x, y, Over(inner, outer));
            }
        }
    }));
}

// Phases 0 and 1 light the even and the odd bulbs, so swapping the two sprites makes the lights
// alternate. The count must be above zero, and even, or the last bulb and the first would light
// together.
std::shared_ptr<Sprite> BulbRing(int size, int bulbs, int phase)
{
    return Sprite::Create(Texture::Painted(size, size, FilterMode::Bilinear, [=](Texture& texture) {
        const float c = size * 0.5f;
        const float ringRadius = size * 0.5f - size * 0.035f;
        const float bulbRadius = size * 0.022f;
        const Color lit = Color::FromBytes(0xFF, 0xF3, 0xB0);
        const Color glow = Color::FromBytes(0xFF, 0xD2, 0x4A);
        const Color dark = Color::FromBytes(0xB0, 0x6A, 0x1E);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                float px = x + 0.5f - c, py = y + 0.5f - c;
                // Only the bulb nearest in angle can reach this pixel.
                const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(bulbs);
                // The angle starts at the top and grows clockwise, which is why x is passed first
                // here and the bulb's centre uses sine for x and cosine for y.
                int i = static_cast<int>(std::lround(std::atan2(px, py) / step));
                // Angles left of the top are negative; with 8 bulbs, -1 becomes 7, so the parity
                // test sees a proper index.
                i = ((i % bulbs) + bulbs) % bulbs;
                float a = step * static_cast<float>(i);
                float d = std::hypot(px - ringRadius * std::sin(a), py - ringRadius * std::cos(a));
                Color pixel{0, 0, 0, 0};
                if (d <= bulbRadius * 2.2f) {
                    bool on = i % 2 == phase;
                    if (on) {
                        // A soft halo round a bright core.
                        float halo = std::clamp(1 - (d - bulbRadius) / (bulbRadius * 1.2f), 0.0f, 1.0f);
                        pixel = glow.WithAlpha(0.55f * halo * halo);
                    }
                    pixel = Over((on ? lit : dark).WithAlpha(Coverage(d - bulbRadius)), pixel);
                }
                texture.SetPixel(x, y, pixel);
            }
        }
    }));
}

std::shared_ptr<Sprite> Pointer(int width, int height, Color fill, Color outline)
{
    auto texture = std::make_shared<Texture>(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // A triangle pointing down (row 0 is the bottom row), corners inset by the outline.
    const Vec2 corners[3] = {{6, h - 6}, {w - 6, h - 6}, {w * 0.5f, 6}};
    const float outlineWidth = 7;
    const Vec2 pin{w * 0.5f, h - w * 0.3f};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Vec2 p{x + 0.5f, y + 0.5f};
            // Convex polygon: the largest distance outside any edge (inward normals).
            float d = -1e9f;
            for (int i = 0; i < 3; ++i) {
                Vec2 a = corners[i], b = corners[(i + 1) % 3];
                Vec2 e{b.x - a.x, b.y - a.y};
                float len = std::hypot(e.x, e.y);
                // Positive on the inner side of the edge: 10 pixels below the top edge gives 10,
                // which is negated to -10 before the largest is taken.
                float outside = ((p.x - a.x) * e.y - (p.y - a.y) * e.x) / len;
                d = std::max(d, -outside);
            }
            // Coverage replaces the alpha of the colour passed in, unlike in Tile, where the two
            // are multiplied.
            Color body = fill.WithAlpha(Coverage(d + outlineWidth));
            Color pixel = Over(body, outline.WithAlpha(Coverage(d)));
            // The pin is a dot in the outline's colour, laid over the body last; at width 100 it
            // has radius 11 and sits 30 below the top.
            float pinD = std::hypot(p.x - pin.x, p.y - pin.y) - w * 0.11f;
            pixel = Over(outline.WithAlpha(Coverage(pinD)), pixel);
            texture->SetPixel(x, y, pixel);
        }
    }
    return Finish(std::move(texture));
}

} // namespace tw::RewardArt
