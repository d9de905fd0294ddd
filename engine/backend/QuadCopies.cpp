/*
 * Recognises quads among plain triangle lists and either restates them as rectangle copies or
 * rounds their edges to whole pixels. AsQuadCopies checks the index pattern with IsDrawnQuad, then
 * lets AsCopy test colour, texture rectangle and screen shape; one quad that fails rejects the
 * whole list. The two SnapUprightEdges overloads do the same rounding on different data, vertices
 * in place or a finished copy, and pass over what is turned.
 */
#include "engine/backend/QuadCopies.h"

#include <cmath>
#include <numbers>

namespace tw {
namespace {

bool Near(float a, float b, float within) { return std::fabs(a - b) <= within; }

bool SameColor(const Color& a, const Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// A side of the texture's rectangle in whole texels, when rounding it moves what is shown by
// less than half an output pixel; -1 when it would move more.
int Texel(float uv, int size, float pixelsPerTexel)
{
    const float at = uv * static_cast<float>(size);
    const float whole = std::round(at);
    // With 64 texels, uv 0.501 lies at 32.064. At 4 pixels per texel the shift is 0.256 pixels, so
    // 32 is returned; at 10 it is 0.64 and the answer is -1.
    return std::fabs(at - whole) * pixelsPerTexel <= 0.5f ? static_cast<int>(whole) : -1;
}

bool AsCopy(const Vertex& tl, const Vertex& tr, const Vertex& br, const Vertex& bl, int textureWidth, int textureHeight,
            QuadCopy& copy)
{
    if (!SameColor(tl.color, tr.color) || !SameColor(tl.color, br.color) || !SameColor(tl.color, bl.color)) {
        return false;
    }
    // The texture rectangle must be upright, though it may be flipped; a copy can't turn its
    // source.
    if (tl.uv.y != tr.uv.y || bl.uv.y != br.uv.y || tl.uv.x != bl.uv.x || tr.uv.x != br.uv.x) {
        return false;
    }
    const Vec2 across{tr.position.x - tl.position.x, tr.position.y - tl.position.y};
    const Vec2 down{bl.position.x - tl.position.x, bl.position.y - tl.position.y};
    const float width = std::hypot(across.x, across.y), height = std::hypot(down.x, down.y);
    // Sides this short give no dependable direction, and `width` and `height` scale the tests
    // below.
    if (width < 0.5f || height < 0.5f) {
        return false;
    }
    // A rectangle turned, never sheared nor mirrored: the side down is the side across turned a
    // quarter clockwise (y runs down), and the fourth corner closes it.
    const float tolerance = 0.01f * std::max(width, height);
    // The expected side down is (-across.y, across.x) · height / width; both sides are multiplied
    // by width to avoid dividing. For across (3, 4) and down (-8, 6), the lengths are 5 and 10,
    // and the tests compare -40 with -40 and 30 with 30. A mirrored down of (8, -6) gives 40
    // against -40 and fails.
    if (!Near(down.x * width, -across.y * height, tolerance * width) ||
        !Near(down.y * width, across.x * height, tolerance * width) ||
        !Near(br.position.x, tr.position.x + down.x, tolerance) ||
        !Near(br.position.y, tr.position.y + down.y, tolerance)) {
        return false;
    }
    const float texelsAcross = std::fabs(tr.uv.x - tl.uv.x) * static_cast<float>(textureWidth);
    const float texelsDown = std::fabs(bl.uv.y - tl.uv.y) * static_cast<float>(textureHeight);
    if (texelsAcross <= 0 || texelsDown <= 0) {
        return false;
    }
    const float pixelsAcross = width / texelsAcross, pixelsDown = height / texelsDown;
    const int u0 = Texel(tl.uv.x, textureWidth, pixelsAcross), u1 = Texel(tr.uv.x, textureWidth, pixelsAcross);
    const int v0 = Texel(tl.uv.y, textureHeight, pixelsDown), v1 = Texel(bl.uv.y, textureHeight, pixelsDown);
    // Besides unroundable sides, this turns away rectangles that reach outside the texture or
    // round to no texels at all.
    if (u0 < 0 || u1 < 0 || v0 < 0 || v1 < 0 || u0 == u1 || v0 == v1 || std::max(u0, u1) > textureWidth ||
        std::max(v0, v1) > textureHeight) {
        return false;
    }
    // The source rectangle has a positive size, so direction moves into the flips: u0 = 32 and u1
    // = 0 give x = 0, width 32 and flipX.
    copy.source = {std::min(u0, u1), std::min(v0, v1), std::abs(u1 - u0), std::abs(v1 - v0)};
    copy.flipX = u1 < u0;
    copy.flipY = v1 < v0;
    // Turning about the centre leaves the centre in place, so the unturned rectangle is laid
    // around it. With the top-left at (0, 0) in the example above, the centre is (-2.5, 5) and the
    // copy starts at (-5, 0), turned by about 53 degrees.
    const float centreX = (tl.position.x + br.position.x) / 2, centreY = (tl.position.y + br.position.y) / 2;
    copy.x = centreX - width / 2;
    copy.y = centreY - height / 2;
    copy.width = width;
    copy.height = height;
    copy.degrees = std::atan2(across.y, across.x) * 180.0 / std::numbers::pi;
    copy.color = tl.color;
    return true;
}

// Whether six indices are one quad in DrawQuad's order (top-left, top-right, bottom-right, then
// top-left, bottom-right, bottom-left) whose four corners all lie among `count` points.
bool IsDrawnQuad(const int* q, int count)
{
    if (q[3] != q[0] || q[4] != q[2]) {
        return false;
    }
    // Entries 3 and 4 repeat 0 and 2, so these four cover all six.
    for (int k : {0, 1, 2, 5}) {
        if (q[k] < 0 || q[k] >= count) {
            return false;
        }
    }
    return true;
}

} // namespace

bool AsQuadCopies(const std::vector<Vertex>& vertices, const std::vector<int>& indices, int textureWidth,
                  int textureHeight, std::vector<QuadCopy>& copies)
{
    // On a false return the list may still hold the quads accepted before the failing one, so the
    // result decides whether it may be used.
    copies.clear();
    if (indices.empty() || indices.size() % 6 != 0 || textureWidth <= 0 || textureHeight <= 0) {
        return false;
    }
    const int count = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i < indices.size(); i += 6) {
        const int* q = &indices[i];
        if (!IsDrawnQuad(q, count)) {
            return false;
        }
        QuadCopy copy;
        if (!AsCopy(vertices[q[0]], vertices[q[1]], vertices[q[2]], vertices[q[5]], textureWidth, textureHeight,
                    copy)) {
            return false;
        }
        copies.push_back(copy);
    }
    return true;
}

void SnapUprightEdges(std::vector<Vertex>& vertices, const std::vector<int>& indices)
{
    const int count = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i + 6 <= indices.size(); i += 6) {
        const int* q = &indices[i];
        if (!IsDrawnQuad(q, count)) {
            continue;
        }
        Vec2& tl = vertices[q[0]].position;
        Vec2& tr = vertices[q[1]].position;
        Vec2& br = vertices[q[2]].position;
        Vec2& bl = vertices[q[5]].position;
        // Exact comparison is meant: a quad turned even slightly is left alone, since rounding its
        // corners would bend it.
        if (tl.y != tr.y || bl.y != br.y || tl.x != bl.x || tr.x != br.x) {
            continue;
        }
        tl = {std::round(tl.x), std::round(tl.y)};
        tr = {std::round(tr.x), std::round(tr.y)};
        br = {std::round(br.x), std::round(br.y)};
        bl = {std::round(bl.x), std::round(bl.y)};
    }
}

void SnapUprightEdges(QuadCopy& copy)
{
    if (copy.degrees != 0) {
        return;
    }
    // Edges are rounded rather than the size: x = 10.4 and width 5.3 give 10 and 16, so 6 wide.
    // Rounding the width to 5 would leave a gap before a neighbour starting at 15.7.
    const float left = std::round(copy.x), top = std::round(copy.y);
    const float right = std::round(copy.x + copy.width), bottom = std::round(copy.y + copy.height);
    copy = {copy.source, left, top, right - left, bottom - top, 0, copy.flipX, copy.flipY, copy.color};
}

} // namespace tw
