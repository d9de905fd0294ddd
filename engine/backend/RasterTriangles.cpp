/*
 * Fills triangles with a flat colour, a tinted texture or a colour gradient. MakeCorner turns a
 * vertex into texel and byte units, DrawTriangle snaps the corners and fits a plane to each
 * attribute, and RasteriseTriangle hands back the covered spans. Each textured or gradient span is
 * built in the target's scratch row and then blended into the frame. Triangles that reach past the
 * guard band go through DrawClippedToGuard first, which cuts them and passes the pieces to
 * DrawTriangle.
 */
#include "engine/backend/RasterTriangles.h"

#include "engine/backend/RasterBlend.h"

#include <cmath>
#include <vector>

namespace tw::raster {
namespace {

// Gathers the nearest texel of each pixel centre of a span, stepping in texel space.
template <bool Clamped>
void GatherSpan(std::uint32_t* out, int count, const Texels& texels, std::int64_t u, std::int64_t v, std::int64_t du,
                std::int64_t dv)
{
    const std::int64_t maxX = texels.width - 1, maxY = texels.height - 1;
    const std::uint8_t* top = texels.Row(0);
    const std::ptrdiff_t rowBytes = static_cast<std::ptrdiff_t>(texels.width) * 4;
    for (int i = 0; i < count; ++i, u += du, v += dv) {
        // The shift rounds down, so a coordinate just below zero gives texel -1 rather than 0, and
        // the clamp can catch it.
        std::int64_t tx = u >> TexelBits, ty = v >> TexelBits;
        if constexpr (Clamped) {
            tx = std::clamp(tx, std::int64_t{0}, maxX);
            ty = std::clamp(ty, std::int64_t{0}, maxY);
        }
        // Texture memory starts with the bottom row, so going down the picture means going back in
        // memory from the top row.
        std::memcpy(out + i, top - ty * rowBytes + tx * 4, 4);
    }
}

// Texel coordinates change linearly along a span, so its two ends tell whether any read can
// fall off the texture.
void GatherSpan(std::uint32_t* out, int count, const Texels& texels, std::int64_t u, std::int64_t v, std::int64_t du,
                std::int64_t dv)
{
    // The last pixel is count - 1 steps on; spans are never empty here, as RasteriseTriangle drops
    // those. Testing both ends once spares the clamp for each pixel.
    std::int64_t uLast = u + du * (count - 1), vLast = v + dv * (count - 1);
    std::int64_t width = std::int64_t{texels.width} << TexelBits, height = std::int64_t{texels.height} << TexelBits;
    bool inside = std::min(u, uLast) >= 0 && std::max(u, uLast) < width && std::min(v, vLast) >= 0 &&
                  std::max(v, vLast) < height;
    if (inside) {
        GatherSpan<false>(out, count, texels, u, v, du, dv);
    } else {
        GatherSpan<true>(out, count, texels, u, v, du, dv);
    }
}

// At t = 0 this is a and at t = 1 it is b; position, uv and colour move by the same fraction, so a
// cut edge keeps its look.
Corner Lerp(const Corner& a, const Corner& b, float t)
{
    Corner c{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t, {}};
    for (std::size_t i = 0; i < 4; ++i) {
        c.rgba[i] = a.rgba[i] + (b.rgba[i] - a.rgba[i]) * t;
    }
    return c;
}

// A NaN or infinite uv becomes 0, since neither could be turned into a texel index later.
float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }

} // namespace

// A uv of (0.5, 0.25) on a 64 x 32 texture becomes texel position (32, 8).
Corner MakeCorner(const Vertex& v, const Texels* texels)
{
    Rgba8 bytes = v.color.ToBytes();
    float w = texels ? static_cast<float>(texels->width) : 1, h = texels ? static_cast<float>(texels->height) : 1;
    return {v.position.x, v.position.y, Finite(v.uv.x) * w, Finite(v.uv.y) * h,
            {static_cast<float>(bytes[0]), static_cast<float>(bytes[1]), static_cast<float>(bytes[2]),
             static_cast<float>(bytes[3])}};
}

void DrawTriangle(const Target& target, const Texels* texels, const Corner (&c)[3])
{
    Point p[3];
    double x[3], y[3];
    for (int i = 0; i < 3; ++i) {
        p[i] = {Snap(c[i].x), Snap(c[i].y)};
        x[i] = static_cast<double>(p[i].x) / One;
        y[i] = static_cast<double>(p[i].y) / One;
    }
    // Attribute planes through the snapped corners, so that they agree with the coverage.
    double area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
    // Snapping can flatten a thin triangle, and the planes below divide by this area.
    if (area == 0) {
        return;
    }
    // Solves for the plane through three corner values. Corners (0,0), (4,0), (0,4) with values 0,
    // 8, 0 have area 16, so perX is 8 * 4 / 16 = 2 and perY 0. Either winding works, because the
    // sign of the area cancels.
    auto plane = [&](float a0, float a1, float a2) {
        Plane out;
        out.perX = ((a1 - a0) * (y[2] - y[0]) - (a2 - a0) * (y[1] - y[0])) / area;
        out.perY = ((a2 - a0) * (x[1] - x[0]) - (a1 - a0) * (x[2] - x[0])) / area;
        out.atOrigin = a0 - out.perX * x[0] - out.perY * y[0];
        return out;
    };
    const Plane u = plane(c[0].u, c[1].u, c[2].u), v = plane(c[0].v, c[1].v, c[2].v);

    // Corner colours start as whole bytes and Lerp between equal values returns them unchanged, so
    // a flat triangle is still seen as flat after clipping and the casts lose nothing.
    if (c[0].rgba == c[1].rgba && c[0].rgba == c[2].rgba) {
        const std::uint32_t color = Pack({static_cast<std::uint8_t>(c[0].rgba[0]), static_cast<std::uint8_t>(c[0].rgba[1]),
                                          static_cast<std::uint8_t>(c[0].rgba[2]), static_cast<std::uint8_t>(c[0].rgba[3])});
        if (!texels) {
            RasteriseTriangle(p[0], p[1], p[2], target.clip, [&](int row, int begin, int end) {
                FillSpan(target.Row(row) + begin, end - begin, color, target.scratch);
            });
            return;
        }
        // Along a row only x changes, so one step serves the whole triangle. Each span starts
        // afresh from the planes, which keeps rounding in the step from building up across rows.
        const std::int64_t du = ToFixed(u.perX), dv = ToFixed(v.perX);
        RasteriseTriangle(p[0], p[1], p[2], target.clip, [&](int row, int begin, int end) {
            double cx = begin + 0.5, cy = row + 0.5;
            GatherSpan(target.scratch, end - begin, *texels, ToFixed(u.At(cx, cy)), ToFixed(v.At(cx, cy)), du, dv);
            BlendSpan(target.Row(row) + begin, target.scratch, end - begin, color);
        });
        return;
    }
    // Colours that blend across the triangle (gradients) are worked out pixel by pixel.
    std::array<Plane, 4> shade;
    for (std::size_t i = 0; i < 4; ++i) {
        shade[i] = plane(c[0].rgba[i], c[1].rgba[i], c[2].rgba[i]);
    }
    RasteriseTriangle(p[0], p[1], p[2], target.clip, [&](int row, int begin, int end) {
        double cy = row + 0.5;
        for (int px = begin; px < end; ++px) {
            double cx = px + 0.5;
            Rgba8 bytes;
            for (std::size_t i = 0; i < 4; ++i) {
                // Clamping comes before the rounding half, so the largest value is 255.5, which
                // still fits a byte as 255.
                bytes[i] = static_cast<std::uint8_t>(std::clamp(shade[i].At(cx, cy), 0.0, 255.0) + 0.5);
            }
            std::uint32_t src = Pack(bytes);
            if (texels) {
                auto tx = static_cast<int>(std::clamp(std::floor(u.At(cx, cy)), 0.0, texels->width - 1.0));
                auto ty = static_cast<int>(std::clamp(std::floor(v.At(cx, cy)), 0.0, texels->height - 1.0));
                src = Modulate(texels->At(tx, ty), src);
            }
            target.scratch[px - begin] = src;
        }
        // The corner colours are already in the scratch pixels, so the blend gets white as its
        // tint.
        BlendSpan(target.Row(row) + begin, target.scratch, end - begin, OpaqueWhite);
    });
}

void DrawClippedToGuard(const Target& target, const Texels* texels, const Corner (&c)[3])
{
    std::vector<Corner> polygon(c, c + 3), next;
    // Walks the edges of the polygon, keeping each corner that is inside and adding a point where
    // an edge crosses the limit. A triangle with one corner outside comes out with four corners.
    // An empty polygon stays empty.
    auto cut = [&](auto inside, auto crossing) {
        next.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Corner& a = polygon[i];
            const Corner& b = polygon[(i + 1) % polygon.size()];
            if (inside(a)) {
                next.push_back(a);
            }
            // The two ends lie on opposite sides of the limit, so their coordinates differ and the
            // crossing never divides by zero.
            if (inside(a) != inside(b)) {
                next.push_back(Lerp(a, b, crossing(a, b)));
            }
        }
        polygon.swap(next);
    };
    // With sign -1 the test x * sign <= GuardBand reads x >= -GuardBand, so one pair of cuts
    // covers both sides of each axis.
    for (float sign : {-1.0f, 1.0f}) {
        float limit = sign * GuardBand;
        cut([&](const Corner& k) { return k.x * sign <= GuardBand; },
            [&](const Corner& a, const Corner& b) { return (limit - a.x) / (b.x - a.x); });
        cut([&](const Corner& k) { return k.y * sign <= GuardBand; },
            [&](const Corner& a, const Corner& b) { return (limit - a.y) / (b.y - a.y); });
    }
    // The cut polygon is convex, so a fan from its first corner covers it. Writing i + 1 < size()
    // avoids unsigned wrap-around when nothing is left.
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        const Corner piece[3] = {polygon[0], polygon[i], polygon[i + 1]};
        DrawTriangle(target, texels, piece);
    }
}

} // namespace tw::raster
