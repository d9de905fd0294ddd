/*
 * Paints simple shapes into textures at run time and caches the sprites by a key made from their
 * parameters. The shape functions first bring their sizes into range, then build the key from the
 * adjusted values, so requests that come to the same shape share one sprite. Circle, Ring,
 * RoundedRect and SoftBlob give Make a coverage function for the alpha of a white texture;
 * VerticalGradient paints colours and uses the cache directly.
 */
#include "engine/gfx/ShapeSprites.h"

#include "engine/core/Format.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace tw {
namespace {

// Large enough for any shape the screens use; a bad size must not allocate gigabytes.
constexpr int MaxSide = 4096;

// Rounds up so that a fractional size is not cut off: 12.2 gives 13, and 0 or less gives 1.
int Side(float v) { return std::clamp(static_cast<int>(std::ceil(v)), 1, MaxSide); }

std::map<std::string, std::shared_ptr<Sprite>>& Cache()
{
    static std::map<std::string, std::shared_ptr<Sprite>> cache;
    return cache;
}

// Fills a white texture whose alpha at each pixel centre is coverage(x, y), x and y measured
// from the texture's centre in pixels.
std::shared_ptr<Sprite> Make(const std::string& key, int width, int height, float pixelsPerUnit,
                             std::function<float(float, float)> coverage)
{
    auto& cache = Cache();
    // A hit returns without looking at the other arguments, so the key must name the kind of shape
    // and everything that affects its pixels or scale.
    if (auto it = cache.find(key); it != cache.end()) {
        return it->second;
    }
    // coverage is captured by copy, so the painter does not depend on the locals of this call.
    auto texture = Texture::Painted(width, height, FilterMode::Bilinear, [coverage](Texture& t) {
        const int w = t.width(), h = t.height();
        auto& px = t.mutablePixels();
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // The half pixel moves the sample to the pixel's centre: in a texture 4 wide, cx
                // runs -1.5, -0.5, 0.5, 1.5.
                float cx = x + 0.5f - w * 0.5f, cy = y + 0.5f - h * 0.5f;
                float a = std::clamp(coverage(cx, cy), 0.0f, 1.0f);
                std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                  static_cast<std::size_t>(x)) *
                                 4;
                // Colour stays white even where alpha is 0, so bilinear filtering at the rim does
                // not blend in a dark fringe. Rows are written straight into the array; the shapes
                // are symmetric top to bottom, so row order does not matter here.
                px[at] = px[at + 1] = px[at + 2] = 255;
                px[at + 3] = static_cast<std::uint8_t>(std::lround(a * 255));
            }
        }
    });
    auto sprite = Sprite::Create(std::move(texture), 0.5f, 0.5f, pixelsPerUnit, key);
    cache.emplace(key, sprite);
    return sprite;
}

// Coverage of a pixel by a shape whose signed distance at the pixel centre is d (negative inside).
float Edge(float d) { return 0.5f - d; }

} // namespace

std::shared_ptr<Sprite> ShapeSprites::Circle(int diameter, float pixelsPerUnit)
{
    int side = Side(static_cast<float>(diameter));
    float r = side * 0.5f;
    return Make(Format("circle_{0}_{1}", side, pixelsPerUnit), side, side, pixelsPerUnit,
                [r](float x, float y) { return Edge(std::sqrt(x * x + y * y) - r); });
}

std::shared_ptr<Sprite> ShapeSprites::Ring(float outerRadius, float innerRadius, float pixelsPerUnit)
{
    float outer = std::max(outerRadius, 0.5f);
    // The hole can't be larger than the ring, whatever radii are passed.
    float inner = std::clamp(innerRadius, 0.0f, outer);
    int side = Side(outer * 2);
    return Make(Format("ring_{0}_{1}_{2}", outer, inner, pixelsPerUnit), side, side, pixelsPerUnit,
                [outer, inner](float x, float y) {
                    float d = std::sqrt(x * x + y * y);
                    float coverage = Edge(d - outer);
                    // The smaller coverage keeps only what is inside the outer circle and outside
                    // the inner one. With no hole the second term is skipped, as it would halve
                    // the alpha of a pixel lying exactly on the centre.
                    return inner > 0 ? std::min(coverage, Edge(inner - d)) : coverage;
                });
}

std::shared_ptr<Sprite> ShapeSprites::RoundedRect(int width, int height, float radius, float pixelsPerUnit)
{
    int w = Side(static_cast<float>(width)), h = Side(static_cast<float>(height));
    // At most half the shorter side, so hx and hy can't go negative; at that limit the short ends
    // become half circles.
    float r = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    float hx = w * 0.5f - r, hy = h * 0.5f - r;
    return Make(Format("rrect_{0}_{1}_{2}_{3}", w, h, r, pixelsPerUnit), w, h, pixelsPerUnit,
                [r, hx, hy](float x, float y) {
                    // By symmetry one quarter is enough. qx and qy measure how far the point lies
                    // beyond the inner box left after taking r off each side; a 40 by 20 shape
                    // with r = 5 has hx = 15 and hy = 5.
                    float qx = std::abs(x) - hx, qy = std::abs(y) - hy;
                    float outside = std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f));
                    // The first term is the distance outside the inner box, the second the
                    // negative depth inside it, and at most one is nonzero. Taking off r grows the
                    // box back to full size with round corners.
                    float d = outside + std::min(std::max(qx, qy), 0.0f) - r;
                    return Edge(d);
                });
}

std::shared_ptr<Sprite> ShapeSprites::SoftBlob(int width, int height, float softness, float pixelsPerUnit)
{
    int w = Side(static_cast<float>(width)), h = Side(static_cast<float>(height));
    // At least 1, which also keeps the division by soft valid.
    float soft = std::max(softness, 1.0f);
    float rx = w * 0.5f, ry = h * 0.5f;
    return Make(Format("blob_{0}_{1}_{2}_{3}", w, h, soft, pixelsPerUnit), w, h, pixelsPerUnit,
                [rx, ry, soft](float x, float y) {
                    // Distance to the rim in pixels, approximated on the ellipse's smaller radius.
                    float n = std::sqrt((x / rx) * (x / rx) + (y / ry) * (y / ry));
                    // For a 100 by 50 blob with softness 10, the point (40, 0) has n = 0.8, so
                    // inside = 0.2 * 25 = 5, t = 0.5 and the alpha is 0.5.
                    float inside = (1 - n) * std::min(rx, ry);
                    float t = std::clamp(inside / soft, 0.0f, 1.0f);
                    // Smoothstep: the slope is 0 at both ends, so neither the rim nor the solid
                    // middle shows a visible line.
                    return t * t * (3 - 2 * t);
                });
}

std::shared_ptr<Sprite> ShapeSprites::VerticalGradient(int width, int height, Color top, Color bottom, float pixelsPerUnit)
{
    int w = Side(static_cast<float>(width)), h = Side(static_cast<float>(height));
    // ToHtml leaves alpha out, so each alpha is added to the key separately.
    std::string key = Format("vgrad_{0}_{1}_{2}{3}_{4}{5}_{6}", w, h, ToHtml(top), top.a, ToHtml(bottom), bottom.a, pixelsPerUnit);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) {
        return it->second;
    }
    auto texture = Texture::Painted(w, h, FilterMode::Bilinear, [top, bottom](Texture& t) {
        const int tw = t.width(), th = t.height();
        for (int y = 0; y < th; ++y) {
            // Row 0 is the bottom row.
            Color c = Lerp(bottom, top, th > 1 ? static_cast<float>(y) / static_cast<float>(th - 1) : 0.0f);
            for (int x = 0; x < tw; ++x) {
                t.SetPixel(x, y, c);
            }
        }
    });
    auto sprite = Sprite::Create(std::move(texture), 0.5f, 0.5f, pixelsPerUnit, key);
    cache.emplace(key, sprite);
    return sprite;
}

// Drops only the cache's references: sprites still held elsewhere live on, and the next request
// paints a new one.
void ShapeSprites::ClearCache() { Cache().clear(); }

} // namespace tw
