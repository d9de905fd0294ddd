#include "engine/backend/HeadlessRenderDevice.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

namespace tw {
namespace {

// Positions are snapped to 1/256 pixel, so two triangles see their shared edge identically and
// the top-left rule can settle every pixel centre that lies exactly on it.
constexpr int SubpixelBits = 8;
constexpr std::int64_t One = 1 << SubpixelBits;
constexpr std::int64_t Half = One / 2;
// A triangle reaching farther out is cut to this square first, so edge products stay in 64 bits.
constexpr float GuardBand = 16384.0f;
// Texel coordinates step in 16.16 fixed point.
constexpr int TexelBits = 16;

std::int64_t Snap(float pixels) { return std::llround(static_cast<double>(pixels) * One); }

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) // b > 0
{
    std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

// First pixel whose centre is at or past `edge` (subpixels): the left and top sides of shapes
// own the centres lying on them, the right and bottom sides don't.
int FirstPixelAt(std::int64_t edge) { return static_cast<int>(CeilDiv(edge - Half, One)); }

using Rgba8 = std::array<std::uint8_t, 4>;
// Pixels are 32-bit words whose bytes in memory run r, g, b, a, as in the textures.
// The builtin behind std::bit_cast: the browser toolchain's C++ library (LLVM 14) lacks the wrapper.
constexpr std::uint32_t Pack(Rgba8 c) { return __builtin_bit_cast(std::uint32_t, c); }
constexpr std::uint32_t AlphaMask = Pack({0, 0, 0, 255});
constexpr std::uint32_t OpaqueWhite = Pack({255, 255, 255, 255});

// Two pixels as eight 16-bit channels, so that products of two bytes fit.
typedef std::uint8_t Bytes8 __attribute__((vector_size(8)));
typedef std::uint16_t Lanes8 __attribute__((vector_size(16)));

[[gnu::always_inline]] inline Lanes8 Widen(const void* twoPixels)
{
    Bytes8 bytes;
    std::memcpy(&bytes, twoPixels, sizeof bytes);
    return __builtin_convertvector(bytes, Lanes8);
}

[[gnu::always_inline]] inline void Narrow(Lanes8 lanes, void* twoPixels)
{
    Bytes8 bytes = __builtin_convertvector(lanes, Bytes8);
    std::memcpy(twoPixels, &bytes, sizeof bytes);
}

// x / 255 rounded, exact for x up to 255·255.
[[gnu::always_inline]] inline Lanes8 Div255(Lanes8 x)
{
    x += 128;
    return (x + (x >> 8)) >> 8;
}

Lanes8 TintLanes(std::uint32_t color)
{
    const std::uint32_t two[2] = {color, color};
    return Widen(two);
}

std::uint32_t Modulate(std::uint32_t texel, std::uint32_t color)
{
    const std::uint32_t a[2] = {texel, 0}, b[2] = {color, 0};
    std::uint32_t out[2];
    Narrow(Div255(Widen(a) * Widen(b)), out);
    return out[0];
}

// Two source pixels over two frame pixels. The source's alpha channel is taken as 255 in the
// sum, which makes the frame's alpha a + dst_a·(1 − a).
template <bool Tinted>
[[gnu::always_inline]] inline void BlendTwo(std::uint32_t* dst, const std::uint8_t* src, Lanes8 tint)
{
    const Lanes8 colorLanes = {255, 255, 255, 0, 255, 255, 255, 0};
    const Lanes8 alphaLanes = {0, 0, 0, 255, 0, 0, 0, 255};
    Lanes8 s = Widen(src);
    if constexpr (Tinted) {
        s = Div255(s * tint);
    }
    Lanes8 a = __builtin_shufflevector(s, s, 3, 3, 3, 3, 7, 7, 7, 7);
    s = (s & colorLanes) | alphaLanes;
    Narrow(Div255(s * a + Widen(dst) * (255 - a)), dst);
}

// `src` holds `count` pixels (bytes r, g, b, a); pairs that are fully transparent are skipped.
template <bool Tinted>
void BlendSpan(std::uint32_t* dst, const std::uint8_t* src, int count, Lanes8 tint)
{
    int i = 0;
    for (; i + 2 <= count; i += 2) {
        if ((src[i * 4 + 3] | src[i * 4 + 7]) != 0) {
            BlendTwo<Tinted>(dst + i, src + i * 4, tint);
        }
    }
    if (i < count && src[i * 4 + 3] != 0) {
        std::uint8_t last[8] = {src[i * 4], src[i * 4 + 1], src[i * 4 + 2], src[i * 4 + 3]};
        std::uint32_t pair[2] = {dst[i], 0};
        BlendTwo<Tinted>(pair, last, tint);
        dst[i] = pair[0];
    }
}

void BlendSpan(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t tint)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(src);
    if (tint == OpaqueWhite) {
        BlendSpan<false>(dst, bytes, count, Lanes8{});
    } else {
        BlendSpan<true>(dst, bytes, count, TintLanes(tint));
    }
}

void FillSpan(std::uint32_t* dst, int count, std::uint32_t color, std::uint32_t* scratch)
{
    if ((color & AlphaMask) == AlphaMask) {
        std::fill(dst, dst + count, color);
        return;
    }
    std::fill(scratch, scratch + count, color);
    BlendSpan(dst, scratch, count, OpaqueWhite);
}

// A texture as the device samples it: texel rows counted from the top.
struct Texels {
    const std::uint8_t* pixels; // bottom row first
    int width, height;

    const std::uint8_t* Row(int fromTop) const
    {
        return pixels + static_cast<std::size_t>(height - 1 - fromTop) * static_cast<std::size_t>(width) * 4;
    }
    std::uint32_t At(int x, int fromTop) const
    {
        std::uint32_t texel;
        std::memcpy(&texel, Row(fromTop) + static_cast<std::size_t>(x) * 4, sizeof texel);
        return texel;
    }
};

// A value across a triangle's plane, as a function of the pixel position.
struct Plane {
    double atOrigin = 0, perX = 0, perY = 0;
    double At(double x, double y) const { return atOrigin + perX * x + perY * y; }
};

struct Point {
    std::int64_t x, y;
};

// Calls drawSpan(y, xBegin, xEnd) for each row of pixel centres inside the triangle and `clip`.
template <class DrawSpan>
void RasteriseTriangle(Point a, Point b, Point c, const PixelRect& clip, DrawSpan&& drawSpan)
{
    std::int64_t area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (area == 0) {
        return;
    }
    if (area < 0) {
        std::swap(b, c);
    }
    int x0 = std::max(clip.x, FirstPixelAt(std::min({a.x, b.x, c.x})));
    int x1 = std::min(clip.x + clip.width, FirstPixelAt(std::max({a.x, b.x, c.x}) + 1));
    int y0 = std::max(clip.y, FirstPixelAt(std::min({a.y, b.y, c.y})));
    int y1 = std::min(clip.y + clip.height, FirstPixelAt(std::max({a.y, b.y, c.y}) + 1));
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    // Inside an edge from p to q: (q − p) × (centre − p) ≥ threshold, where a centre exactly on
    // a left or top edge counts (threshold 0) and on a right or bottom edge doesn't (1).
    struct Edge {
        std::int64_t dx, dy, px, py, threshold;
        double perStep; // 1 / s, for a first guess at where a row crosses the edge
    };
    auto edge = [](Point p, Point q) {
        std::int64_t dx = q.x - p.x, dy = q.y - p.y;
        bool topLeft = dy < 0 || (dy == 0 && dx > 0);
        return Edge{dx, dy, p.x, p.y, topLeft ? 0 : 1, dy == 0 ? 0.0 : -1.0 / static_cast<double>(dy * One)};
    };
    const Edge edges[3] = {edge(a, b), edge(b, c), edge(c, a)};
    for (int y = y0; y < y1; ++y) {
        std::int64_t cy = static_cast<std::int64_t>(y) * One + Half;
        std::int64_t begin = x0, end = x1;
        for (const Edge& e : edges) {
            // The edge function at pixel x is k + x·s.
            std::int64_t k = e.dx * (cy - e.py) - e.dy * (Half - e.px);
            std::int64_t s = -e.dy * One;
            if (s == 0) {
                if (k < e.threshold) {
                    end = begin;
                }
                continue;
            }
            // A guess in floating point, then made exact in integers.
            auto x = static_cast<std::int64_t>(static_cast<double>(e.threshold - k) * e.perStep);
            if (s > 0) {
                while (k + x * s < e.threshold) {
                    ++x;
                }
                while (k + (x - 1) * s >= e.threshold) {
                    --x;
                }
                begin = std::max(begin, x);
            } else {
                while (k + x * s < e.threshold) {
                    --x;
                }
                while (k + (x + 1) * s >= e.threshold) {
                    ++x;
                }
                end = std::min(end, x + 1);
            }
        }
        if (begin < end) {
            drawSpan(y, static_cast<int>(begin), static_cast<int>(end));
        }
    }
}

// Gathers the nearest texel of each pixel centre of a span, stepping in texel space.
template <bool Clamped>
void GatherSpan(std::uint32_t* out, int count, const Texels& texels, std::int64_t u, std::int64_t v, std::int64_t du,
                std::int64_t dv)
{
    const std::int64_t maxX = texels.width - 1, maxY = texels.height - 1;
    const std::uint8_t* top = texels.Row(0);
    const std::ptrdiff_t rowBytes = static_cast<std::ptrdiff_t>(texels.width) * 4;
    for (int i = 0; i < count; ++i, u += du, v += dv) {
        std::int64_t tx = u >> TexelBits, ty = v >> TexelBits;
        if constexpr (Clamped) {
            tx = std::clamp(tx, std::int64_t{0}, maxX);
            ty = std::clamp(ty, std::int64_t{0}, maxY);
        }
        std::memcpy(out + i, top - ty * rowBytes + tx * 4, 4);
    }
}

// Texel coordinates change linearly along a span, so its two ends tell whether any read can
// fall off the texture.
void GatherSpan(std::uint32_t* out, int count, const Texels& texels, std::int64_t u, std::int64_t v, std::int64_t du,
                std::int64_t dv)
{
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

// Truncated: a step of 1/65536 texel either way makes no difference to the texel read.
std::int64_t ToFixed(double value) { return static_cast<std::int64_t>(value * static_cast<double>(1 << TexelBits)); }

// Where the drawing goes: the frame, the part of it that may change, and a row of scratch
// pixels for gathering texels.
struct Target {
    std::uint32_t* frame;
    int stride;
    PixelRect clip;
    std::uint32_t* scratch;

    std::uint32_t* Row(int y) const { return frame + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride); }
};

// Two triangles making an upright rectangle whose uvs run along its sides, in one colour: the
// shape of almost every sprite and UI image, drawn without edge functions.
struct UprightQuad {
    float left, top, right, bottom;
    float uLeft, vTop, uRight, vBottom;
    Color color;
};

bool AsUprightQuad(const std::vector<Vertex>& vertices, const int* first, const int* second, UprightQuad& quad)
{
    // The two triangles must share a diagonal: two indices in common, at opposite corners.
    int corners[4], shared[2];
    int count = 0, sharedCount = 0;
    for (int i = 0; i < 3; ++i) {
        corners[count++] = first[i];
    }
    for (int i = 0; i < 3; ++i) {
        int index = second[i];
        if (std::find(first, first + 3, index) != first + 3) {
            if (sharedCount == 2) {
                return false;
            }
            shared[sharedCount++] = index;
        } else {
            if (count == 4) {
                return false;
            }
            corners[count++] = index;
        }
    }
    if (count != 4 || sharedCount != 2) {
        return false;
    }
    auto at = [&](int index) -> const Vertex& { return vertices[static_cast<std::size_t>(index)]; };
    float left = at(corners[0]).position.x, right = left, top = at(corners[0]).position.y, bottom = top;
    for (int index : corners) {
        const Vec2& p = at(index).position;
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    if (!(left < right && top < bottom)) {
        return false;
    }
    auto cornerOf = [&](int index) {
        const Vec2& p = at(index).position;
        if ((p.x != left && p.x != right) || (p.y != top && p.y != bottom)) {
            return -1;
        }
        return (p.x == right ? 1 : 0) | (p.y == bottom ? 2 : 0);
    };
    int seen = 0;
    for (int index : corners) {
        int corner = cornerOf(index);
        if (corner < 0) {
            return false;
        }
        seen |= 1 << corner;
    }
    if (seen != 0xF || (cornerOf(shared[0]) ^ cornerOf(shared[1])) != 3) {
        return false;
    }
    // The uvs must run along the sides: one u for each column of corners, one v for each row.
    quad = {left, top, right, bottom, 0, 0, 0, 0, at(corners[0]).color};
    float* slots[4] = {&quad.uLeft, &quad.uRight, &quad.vTop, &quad.vBottom};
    bool known[4] = {};
    auto agree = [&](int slot, float value) {
        if (!known[slot]) {
            known[slot] = true;
            *slots[slot] = value;
        }
        return *slots[slot] == value;
    };
    for (int index : corners) {
        const Vertex& v = at(index);
        int corner = cornerOf(index);
        if (!(v.color == quad.color) || !agree(corner & 1, v.uv.x) || !agree(2 + (corner >> 1), v.uv.y)) {
            return false;
        }
    }
    return true;
}

void DrawUprightQuad(const Target& target, const Texels* texels, const UprightQuad& q, std::vector<int>& columns)
{
    const PixelRect& clip = target.clip;
    auto inBand = [](float value) { return std::clamp(value, -GuardBand, GuardBand); };
    int x0 = std::max(clip.x, FirstPixelAt(Snap(inBand(q.left))));
    int x1 = std::min(clip.x + clip.width, FirstPixelAt(Snap(inBand(q.right))));
    int y0 = std::max(clip.y, FirstPixelAt(Snap(inBand(q.top))));
    int y1 = std::min(clip.y + clip.height, FirstPixelAt(Snap(inBand(q.bottom))));
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    const int count = x1 - x0;
    const std::uint32_t color = Pack(q.color.ToBytes());
    if (!texels) {
        for (int y = y0; y < y1; ++y) {
            FillSpan(target.Row(y) + x0, count, color, target.scratch);
        }
        return;
    }
    // Each screen column reads one texel column and each row one texel row: the pixel centre's.
    auto texel = [](double uvAtCentre, int size) {
        return static_cast<int>(std::clamp(std::floor(uvAtCentre * size), 0.0, static_cast<double>(size - 1)));
    };
    double uPerPixel = (static_cast<double>(q.uRight) - q.uLeft) / (static_cast<double>(q.right) - q.left);
    double vPerPixel = (static_cast<double>(q.vBottom) - q.vTop) / (static_cast<double>(q.bottom) - q.top);
    columns.resize(static_cast<std::size_t>(count));
    bool oneToOne = true;
    for (int i = 0; i < count; ++i) {
        int column = texel(q.uLeft + (x0 + i + 0.5 - q.left) * uPerPixel, texels->width);
        columns[static_cast<std::size_t>(i)] = column * 4;
        oneToOne = oneToOne && column == columns[0] / 4 + i;
    }
    const Lanes8 tint = TintLanes(color);
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* row = texels->Row(texel(q.vTop + (y + 0.5 - q.top) * vPerPixel, texels->height));
        const std::uint8_t* src = row + columns[0];
        if (!oneToOne) {
            for (int i = 0; i < count; ++i) {
                std::memcpy(target.scratch + i, row + columns[static_cast<std::size_t>(i)], 4);
            }
            src = reinterpret_cast<const std::uint8_t*>(target.scratch);
        }
        if (color == OpaqueWhite) {
            BlendSpan<false>(target.Row(y) + x0, src, count, tint);
        } else {
            BlendSpan<true>(target.Row(y) + x0, src, count, tint);
        }
    }
}

// A triangle corner ready to rasterise: uv in texels, colour in bytes 0..255.
struct Corner {
    float x, y;
    float u, v;
    std::array<float, 4> rgba;
};

Corner Lerp(const Corner& a, const Corner& b, float t)
{
    Corner c{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t, {}};
    for (std::size_t i = 0; i < 4; ++i) {
        c.rgba[i] = a.rgba[i] + (b.rgba[i] - a.rgba[i]) * t;
    }
    return c;
}

float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }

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
    if (area == 0) {
        return;
    }
    auto plane = [&](float a0, float a1, float a2) {
        Plane out;
        out.perX = ((a1 - a0) * (y[2] - y[0]) - (a2 - a0) * (y[1] - y[0])) / area;
        out.perY = ((a2 - a0) * (x[1] - x[0]) - (a1 - a0) * (x[2] - x[0])) / area;
        out.atOrigin = a0 - out.perX * x[0] - out.perY * y[0];
        return out;
    };
    const Plane u = plane(c[0].u, c[1].u, c[2].u), v = plane(c[0].v, c[1].v, c[2].v);

    if (c[0].rgba == c[1].rgba && c[0].rgba == c[2].rgba) {
        const std::uint32_t color = Pack({static_cast<std::uint8_t>(c[0].rgba[0]), static_cast<std::uint8_t>(c[0].rgba[1]),
                                          static_cast<std::uint8_t>(c[0].rgba[2]), static_cast<std::uint8_t>(c[0].rgba[3])});
        if (!texels) {
            RasteriseTriangle(p[0], p[1], p[2], target.clip, [&](int row, int begin, int end) {
                FillSpan(target.Row(row) + begin, end - begin, color, target.scratch);
            });
            return;
        }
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
        BlendSpan(target.Row(row) + begin, target.scratch, end - begin, OpaqueWhite);
    });
}

// Cuts a triangle reaching past the guard band down to the band, as a fan of triangles.
void DrawClippedToGuard(const Target& target, const Texels* texels, const Corner (&c)[3])
{
    std::vector<Corner> polygon(c, c + 3), next;
    auto cut = [&](auto inside, auto crossing) {
        next.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Corner& a = polygon[i];
            const Corner& b = polygon[(i + 1) % polygon.size()];
            if (inside(a)) {
                next.push_back(a);
            }
            if (inside(a) != inside(b)) {
                next.push_back(Lerp(a, b, crossing(a, b)));
            }
        }
        polygon.swap(next);
    };
    for (float sign : {-1.0f, 1.0f}) {
        float limit = sign * GuardBand;
        cut([&](const Corner& k) { return k.x * sign <= GuardBand; },
            [&](const Corner& a, const Corner& b) { return (limit - a.x) / (b.x - a.x); });
        cut([&](const Corner& k) { return k.y * sign <= GuardBand; },
            [&](const Corner& a, const Corner& b) { return (limit - a.y) / (b.y - a.y); });
    }
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        const Corner piece[3] = {polygon[0], polygon[i], polygon[i + 1]};
        DrawTriangle(target, texels, piece);
    }
}

} // namespace

HeadlessRenderDevice::HeadlessRenderDevice(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), clip_{0, 0, width_, height_},
      frame_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0),
      scratch_(static_cast<std::size_t>(width_), 0)
{
}

Vec2 HeadlessRenderDevice::OutputSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

void HeadlessRenderDevice::BeginFrame(Color clear)
{
    clip_ = {0, 0, width_, height_};
    std::fill(frame_.begin(), frame_.end(), Pack(clear.ToBytes()));
}

void HeadlessRenderDevice::SetClip(std::optional<PixelRect> clip)
{
    if (!clip) {
        clip_ = {0, 0, width_, height_};
        return;
    }
    // An empty rectangle clips everything away.
    int x0 = std::clamp(clip->x, 0, width_), y0 = std::clamp(clip->y, 0, height_);
    int x1 = std::clamp(clip->x + std::max(clip->width, 0), x0, width_);
    int y1 = std::clamp(clip->y + std::max(clip->height, 0), y0, height_);
    clip_ = {x0, y0, x1 - x0, y1 - y0};
}

bool HeadlessRenderDevice::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height)
{
    width = width_;
    height = height_;
    rgba.resize(frame_.size() * 4);
    std::memcpy(rgba.data(), frame_.data(), rgba.size());
    return true;
}

void HeadlessRenderDevice::DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                                         const std::vector<int>& indices)
{
    if (vertices.empty() || indices.size() < 3 || clip_.width <= 0 || clip_.height <= 0) {
        return;
    }
    Texels texels{};
    if (texture) {
        texels = {texture->pixels().data(), texture->width(), texture->height()};
        if (texture->pixels().size() < static_cast<std::size_t>(texels.width) * static_cast<std::size_t>(texels.height) * 4) {
            Log::Error(Format("Drawing triangles failed: texture pixels are short of {0}x{1}", texels.width, texels.height));
            return;
        }
    }
    const Texels* source = texture ? &texels : nullptr;
    const Target target{frame_.data(), width_, clip_, scratch_.data()};
    const int vertexCount = static_cast<int>(vertices.size());
    auto usable = [&](const int* triangle) {
        return std::all_of(triangle, triangle + 3, [&](int i) {
            if (i < 0 || i >= vertexCount) {
                return false;
            }
            const Vec2& p = vertices[static_cast<std::size_t>(i)].position;
            return std::isfinite(p.x) && std::isfinite(p.y);
        });
    };
    const std::size_t count = indices.size() - indices.size() % 3;
    bool reported = false;
    UprightQuad quad;
    for (std::size_t t = 0; t < count; t += 3) {
        const int* triangle = indices.data() + t;
        if (!usable(triangle)) {
            bool outside = std::any_of(triangle, triangle + 3, [&](int i) { return i < 0 || i >= vertexCount; });
            if (outside && !reported) {
                Log::Error(Format("Drawing triangles: an index is outside the {0} vertices", vertexCount));
                reported = true;
            }
            continue;
        }
        const int* following = triangle + 3;
        if (t + 6 <= count && usable(following) && AsUprightQuad(vertices, triangle, following, quad)) {
            DrawUprightQuad(target, source, quad, columns_);
            t += 3;
            continue;
        }
        const Corner corners[3] = {MakeCorner(vertices[static_cast<std::size_t>(triangle[0])], source),
                                   MakeCorner(vertices[static_cast<std::size_t>(triangle[1])], source),
                                   MakeCorner(vertices[static_cast<std::size_t>(triangle[2])], source)};
        bool inBand = std::all_of(std::begin(corners), std::end(corners), [](const Corner& k) {
            return std::abs(k.x) <= GuardBand && std::abs(k.y) <= GuardBand;
        });
        if (inBand) {
            DrawTriangle(target, source, corners);
        } else {
            DrawClippedToGuard(target, source, corners);
        }
    }
}

} // namespace tw
