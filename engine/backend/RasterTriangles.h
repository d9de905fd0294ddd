#pragma once

// Triangles of the headless rasteriser: coverage by edge functions with a top-left rule,
// attributes by planes through the snapped corners.

#include "engine/backend/RasterFixed.h"
#include "engine/backend/RasterTarget.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tw::raster {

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

// A triangle corner ready to rasterise: uv in texels, colour in bytes 0..255.
struct Corner {
    float x, y;
    float u, v;
    std::array<float, 4> rgba;
};

// A vertex as a corner: uv scaled to the texture's texels (to 1 x 1 without one).
Corner MakeCorner(const Vertex& v, const Texels* texels);
// A triangle whose corners lie within the guard band.
void DrawTriangle(const Target& target, const Texels* texels, const Corner (&c)[3]);
// Cuts a triangle reaching past the guard band down to the band, as a fan of triangles.
void DrawClippedToGuard(const Target& target, const Texels* texels, const Corner (&c)[3]);

} // namespace tw::raster
