/*
 * Recognises two triangles that form an axis-aligned rectangle in one colour and draws it row by
 * row. AsUprightQuad checks indices, positions, colour and uvs and fills an UprightQuad;
 * DrawUprightQuad relies on its sides being ordered and its uvs running straight. It maps pixel
 * columns to texel columns once, reuses that map for each row, and gathers texels into the
 * target's scratch row when they don't lie side by side.
 */
#include "engine/backend/RasterQuads.h"

#include "engine/backend/RasterBlend.h"
#include "engine/backend/RasterFixed.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tw::raster {

bool AsUprightQuad(const std::vector<Vertex>& vertices, const int* first, const int* second, UprightQuad& quad)
{
    // The two triangles must share a diagonal: two indices in common, at opposite corners.
    int corners[4], shared[2];
    // With first {0, 1, 2} and second {2, 1, 3}, corners becomes {0, 1, 2, 3} and shared {2, 1}. A
    // repeated index that gets past the counts fails the corner checks below.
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
    // Written as a negation so that a NaN side fails too.
    if (!(left < right && top < bottom)) {
        return false;
    }
    // Bit 1 means right and bit 2 bottom, so top left is 0 and bottom right 3. The comparison is
    // exact: a vertex a hair off a side gives -1.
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
    // Opposite corners differ in both bits: 0 ^ 3 and 1 ^ 2 are 3, while neighbours such as 0 and
    // 1 give 1.
    if (seen != 0xF || (cornerOf(shared[0]) ^ cornerOf(shared[1])) != 3) {
        return false;
    }
    // The uvs must run along the sides: one u for each column of corners, one v for each row.
    quad = {left, top, right, bottom, 0, 0, 0, 0, at(corners[0]).color};
    float* slots[4] = {&quad.uLeft, &quad.uRight, &quad.vTop, &quad.vBottom};
    bool known[4] = {};
    // The first corner to reach a slot sets it and the next must match it exactly. Corner 3 uses
    // slots 1 and 3, uRight and vBottom.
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
    // Near and far sides round the same way and the far one is exclusive, so quads sharing an edge
    // neither overlap nor leave a gap.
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
        // A uv of exactly 1 gives size, one past the last texel: with size 4, 4 is pulled back to
        // 3.
        return static_cast<int>(std::clamp(std::floor(uvAtCentre * size), 0.0, static_cast<double>(size - 1)));
    };
    // Measured from the unclipped sides, so clipping doesn't shift the picture. With left 10,
    // right 14 and u from 0 to 1 the step is 0.25, and pixel 10 has u 0.125.
    double uPerPixel = (static_cast<double>(q.uRight) - q.uLeft) / (static_cast<double>(q.right) - q.left);
    double vPerPixel = (static_cast<double>(q.vBottom) - q.vTop) / (static_cast<double>(q.bottom) - q.top);
    columns.resize(static_cast<std::size_t>(count));
    bool oneToOne = true;
    for (int i = 0; i < count; ++i) {
        int column = texel(q.uLeft + (x0 + i + 0.5 - q.left) * uPerPixel, texels->width);
        columns[static_cast<std::size_t>(i)] = column * 4;
        // Texel columns 5, 6, 7 can be blended straight from the texture's row; 5, 5, 6 or a
        // mirrored run must be gathered.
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

} // namespace tw::raster
