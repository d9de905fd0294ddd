/*
 * Checks the headless rasteriser pixel by pixel on a 64 x 64 frame. Each test begins a frame,
 * draws straight on the device, copies the result with Read and looks at single pixels with At.
 * Expected values are worked out apart from the device: Outside decides which pixel centres a
 * shape covers, and the blending tests compute each channel in floating point. Coordinates run
 * right and down from the top-left corner, and pixel (x, y) is sampled at (x + 0.5, y + 0.5).
 */
#include "engine/backend/HeadlessRenderDevice.h"
#include "tests/platform/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace tw {
namespace {

using Rgba = std::array<std::uint8_t, 4>;

// The clip test writes this size out as 64 in its shapes and expected bounds, so they must change
// together.
constexpr int Size = 64;

// A small device drawn on directly, with the frame read back after each drawing.
class HeadlessRasterTest : public ::testing::Test {
protected:
    HeadlessRenderDevice device{Size, Size};
    std::vector<std::uint8_t> frame;

    // Must run after drawing and before At, which reads the copy in frame and not the device. The
    // size is checked here because At relies on it for its index.
    void Read()
    {
        int w = 0, h = 0;
        ASSERT_TRUE(device.ReadPixels(frame, w, h));
        ASSERT_EQ(w, Size);
        ASSERT_EQ(h, Size);
    }
    Rgba At(int x, int y) const
    {
        // Four bytes per pixel, rows from the top: At(1, 2) starts at byte (2 * 64 + 1) * 4 = 516.
        // Both coordinates must lie in 0 to 63, as nothing here checks them.
        std::size_t i = (static_cast<std::size_t>(y) * Size + static_cast<std::size_t>(x)) * 4;
        return {frame[i], frame[i + 1], frame[i + 2], frame[i + 3]};
    }
    // Plain-colour triangles, every three vertices one triangle.
    void DrawFan(const std::vector<Vec2>& points, Color color)
    {
        // Vertices are not shared: each point gets its own index, in order. An empty list becomes
        // a draw call with nothing in it, which the case made only of quads depends on.
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        for (Vec2 p : points) {
            indices.push_back(static_cast<int>(vertices.size()));
            vertices.push_back({p, color, {0, 0}});
        }
        device.DrawTriangles(nullptr, vertices, indices);
    }
};

// With y pointing down, a positive angle turns clockwise on screen. Turning (12, 12) by 90 degrees
// about (32, 32) gives (52, 12).
Vec2 Rotate(Vec2 p, Vec2 centre, float degrees)
{
    float a = degrees * 3.14159265f / 180, c = std::cos(a), s = std::sin(a);
    Vec2 d{p.x - centre.x, p.y - centre.y};
    return {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
}

// Signed distance of a point from the inside of a convex polygon (negative inside).
float Outside(const std::vector<Vec2>& polygon, Vec2 p)
{
    float worst = -std::numeric_limits<float>::infinity();
    // Sums to twice the signed area. Only its sign is used, to allow corners listed in either
    // direction.
    double area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    float sign = area > 0 ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        float ex = b.x - a.x, ey = b.y - a.y, length = std::sqrt(ex * ex + ey * ey);
        // The cross product divided by the edge length is the distance to that edge's line, and
        // the largest over the edges decides. In a square from 0 to 10, the point (3, 5) gives -5,
        // -7, -5 and -3, so the result is -3, its distance to the nearest side. Two equal
        // neighbouring corners would divide by zero.
        worst = std::max(worst, -sign * (ex * (p.y - a.y) - ey * (p.x - a.x)) / length);
    }
    return worst;
}

// The triangles or quads must cover the outline exactly, without overlap, since the outline alone
// decides which pixels are expected to be drawn.
struct SharedEdgeCase {
    std::string name;
    std::vector<Vec2> triangles; // three points each, drawn together
    std::vector<Vec2> outline;   // the convex shape they tile
    std::vector<std::array<Vec2, 4>> quads = {}; // drawn one by one, as images draw them
};

// Half-transparent white over black: a pixel blended twice would come out lighter, a pixel
// missed would stay black.
TEST_F(HeadlessRasterTest, TrianglesSharingEdgesBlendEachPixelOnce)
{
    const Vec2 c{31.37f, 30.81f};
    std::vector<Vec2> square{Rotate({c.x - 17.3f, c.y - 17.3f}, c, 30), Rotate({c.x + 17.3f, c.y - 17.3f}, c, 30),
                             Rotate({c.x + 17.3f, c.y + 17.3f}, c, 30), Rotate({c.x - 17.3f, c.y + 17.3f}, c, 30)};
    std::vector<Vec2> octagon, fan;
    for (int i = 0; i < 8; ++i) {
        octagon.push_back(Rotate({c.x + 25.1f, c.y}, c, 45.0f * static_cast<float>(i) + 10));
    }
    for (int i = 0; i < 8; ++i) {
        // The remainder closes the ring: the eighth triangle joins corner 7 back to corner 0. All
        // eight meet at the centre, where a pixel could easily be blended more than once.
        fan.insert(fan.end(), {c, octagon[static_cast<std::size_t>(i)], octagon[static_cast<std::size_t>((i + 1) % 8)]});
    }
    // Upright cells joined edge to edge at fractional positions, as a 9-slice image draws them.
    const float xs[4] = {4.3f, 10.55f, 40.2f, 59.9f}, ys[4] = {3.7f, 9.25f, 44.5f, 60.1f};
    std::vector<Vec2> grid;
    std::vector<std::array<Vec2, 4>> cells;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Neighbouring cells take their common corners from the same array entries, so their
            // shared edges match exactly and leave no gap of their own.
            Vec2 tl{xs[col], ys[row]}, tr{xs[col + 1], ys[row]}, br{xs[col + 1], ys[row + 1]}, bl{xs[col], ys[row + 1]};
            // Each cell is split along its diagonal from top left to bottom right, which adds
            // shared edges inside the cells to those between them.
            grid.insert(grid.end(), {tl, tr, br, tl, br, bl});
            cells.push_back({tl, tr, br, bl});
        }
    }
    const std::vector<Vec2> box{{xs[0], ys[0]}, {xs[3], ys[0]}, {xs[3], ys[3]}, {xs[0], ys[3]}};
    const SharedEdgeCase cases[] = {
        {"turned square split on a diagonal", {square[0], square[1], square[2], square[0], square[2], square[3]}, square},
        {"fan around a centre", fan, octagon},
        {"grid of upright cells as loose triangles", grid, box},
        {"grid of upright cells as quads", {}, box, cells},
    };
    for (const auto& test : cases) {
        device.BeginFrame(Color::Black());
        DrawFan(test.triangles, {1, 1, 1, 0.5f});
        // Each quad is a draw call of its own, so the rule of one blend per pixel must hold
        // between calls as well as within one.
        for (const auto& quad : test.quads) {
            const Vec2 corners[4] = {quad[0], quad[1], quad[2], quad[3]};
            device.DrawQuad(nullptr, corners, {1, 1, 1, 0.5f});
        }
        Read();
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                Rgba p = At(x, y);
                float outside = Outside(test.outline, {x + 0.5f, y + 0.5f});
                if (outside < -0.01f) {
                    // Half of 255 rounds to 128. A second blend would give about 191, and a missed
                    // pixel would stay 0.
                    ASSERT_EQ(p, (Rgba{128, 128, 128, 255})) << test.name << " at " << x << "," << y;
                } else if (outside > 0.01f) {
                    ASSERT_EQ(p, (Rgba{0, 0, 0, 255})) << test.name << " at " << x << "," << y;
                } else {
                    // Within 0.01 of the outline, rounding may put the centre on either side. The
                    // pixel may be drawn or not, but still not blended twice.
                    ASSERT_TRUE(p[0] == 0 || p[0] == 128) << test.name << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST_F(HeadlessRasterTest, TurnedTextureCoversItsShapeAndKeepsItsTexels)
{
    // Four texels, one per quarter; the quad is turned 90° so that it cannot take the upright
    // path, and 1:1 so that each pixel shows one texel exactly.
    Texture texture(2, 2, FilterMode::Point);
    texture.SetPixel(0, 1, Color::FromBytes(255, 0, 0)); // top-left (row 1 is the top row)
    texture.SetPixel(1, 1, Color::FromBytes(0, 255, 0)); // top-right
    texture.SetPixel(1, 0, Color::FromBytes(0, 0, 255)); // bottom-right
    texture.SetPixel(0, 0, Color::FromBytes(255, 255, 0));
    const Vec2 c{32, 32};
    Vec2 corners[4] = {{12, 12}, {52, 12}, {52, 52}, {12, 52}};
    for (Vec2& p : corners) {
        // The corners keep their order while turning, so the one that carries the texture's top
        // left moves from (12, 12) to (52, 12).
        p = Rotate(p, c, 90);
    }
    device.BeginFrame(Color::Black());
    device.DrawQuad(&texture, corners, Color::White());
    Read();
    // Turned a quarter clockwise on screen: the top-left texel is now at the top right.
    EXPECT_EQ(At(40, 20), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(At(40, 40), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(At(20, 40), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(At(20, 20), (Rgba{255, 255, 0, 255}));
    // The turned square still spans 12 to 52. Columns 11 and 52 have their centres at 11.5 and
    // 52.5, just outside, while 12 and 51 are the first and last ones drawn.
    EXPECT_EQ(At(11, 30), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(At(52, 30), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(At(12, 12), (Rgba{255, 255, 0, 255}));
    EXPECT_EQ(At(51, 51), (Rgba{0, 255, 0, 255}));
}

TEST_F(HeadlessRasterTest, ClipKeepsBothQuadsAndTrianglesInside)
{
    // The white quad fills the frame and the red triangle then covers its upper left half, so one
    // read-back shows whether both kinds of drawing obey the clip.
    const std::vector<Vec2> triangle{{0, 0}, {64, 0}, {0, 64}};
    const Vec2 quad[4] = {{0, 0}, {64, 0}, {64, 64}, {0, 64}};
    struct Case {
        PixelRect clip;
        int insideX0, insideY0, insideX1, insideY1; // expected drawn area (by the quad), exclusive
    } cases[] = {
        {{10, 20, 5, 7}, 10, 20, 15, 27},
        {{-5, -5, 12, 9}, 0, 0, 7, 4},
        {{60, 62, 20, 20}, 60, 62, 64, 64},
        {{30, 30, 0, 10}, 0, 0, 0, 0},
    };
    for (const Case& test : cases) {
        device.BeginFrame(Color::Black());
        device.SetClip(test.clip);
        device.DrawQuad(nullptr, quad, Color::White());
        DrawFan(triangle, {1, 0, 0, 1});
        // The clip stays set on the device until it is lifted, which happens here before the next
        // case begins its frame.
        device.SetClip(std::nullopt);
        Read();
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                bool inside = x >= test.insideX0 && x < test.insideX1 && y >= test.insideY0 && y < test.insideY1;
                // This is x + 0.5 + y + 0.5 < 64, the pixel centre against the slanted side. The
                // first two clips lie wholly within the triangle and come out red; the third lies
                // wholly beyond it and stays white.
                bool inTriangle = x + y + 1 < 64;
                Rgba expected = !inside ? Rgba{0, 0, 0, 255} : inTriangle ? Rgba{255, 0, 0, 255} : Rgba{255, 255, 255, 255};
                ASSERT_EQ(At(x, y), expected) << "clip " << test.clip.x << "," << test.clip.y << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(HeadlessRasterTest, PartialAlphaBlendsStraightOver)
{
    struct Case {
        Rgba under, texel;
        Color tint;
    } cases[] = {
        {{0, 0, 200, 255}, {255, 255, 255, 255}, {1, 0.5f, 0, 0.5f}},
        {{10, 200, 30, 255}, {100, 50, 250, 64}, Color::White()},
        {{0, 0, 0, 0}, {200, 100, 50, 128}, Color::White()},        // over a clear frame
        {{90, 90, 90, 100}, {255, 0, 0, 255}, {1, 1, 1, 0.25f}},    // alpha adds up
        {{1, 2, 3, 4}, {255, 255, 255, 0}, Color::White()},          // transparent texel: untouched
        {{1, 2, 3, 4}, {7, 8, 9, 255}, Color::White()},              // opaque: replaced
        {{40, 80, 120, 255}, {200, 100, 50, 200}, {0.5f, 1, 0.8f, 0.6f}},
    };
    Texture texture(1, 1, FilterMode::Point);
    for (const Case& test : cases) {
        // The same texture object is rewritten for each case, so the device must draw its present
        // texels and not a copy kept from an earlier draw.
        texture.SetPixel(0, 0, Color::FromBytes(test.texel[0], test.texel[1], test.texel[2], test.texel[3]));
        // Both paths: the upright quad and a triangle of the same spot.
        for (bool upright : {true, false}) {
            device.BeginFrame(Color::FromBytes(test.under[0], test.under[1], test.under[2], test.under[3]));
            if (upright) {
                const Vec2 quad[4] = {{4, 4}, {12, 4}, {12, 12}, {4, 12}};
                device.DrawQuad(&texture, quad, test.tint);
            } else {
                // Every vertex has the same texture position, the middle of the single texel, so
                // the colour is constant. Pixel (6, 6) lies inside this triangle and the quad
                // above.
                device.DrawTriangles(&texture, {{{4, 4}, test.tint, {0.5f, 0.5f}}, {{40, 4}, test.tint, {0.5f, 0.5f}},
                                                {{4, 40}, test.tint, {0.5f, 0.5f}}},
                                     {0, 1, 2});
            }
            Read();
            auto tint = test.tint.ToBytes();
            // Texel alpha and tint alpha multiply. In the first case this is about 0.5, so red
            // goes from 0 to about 128 and blue from 200 to about 100.
            double a = test.texel[3] / 255.0 * tint[3] / 255.0;
            Rgba p = At(6, 6);
            for (int i = 0; i < 3; ++i) {
                double src = test.texel[static_cast<std::size_t>(i)] * tint[static_cast<std::size_t>(i)] / 255.0;
                // The colour is not divided by the resulting alpha: over the clear frame, a red of
                // 200 at alpha 128 ends near 100. The tolerance of 1 allows for rounding to bytes.
                EXPECT_NEAR(p[static_cast<std::size_t>(i)], src * a + test.under[static_cast<std::size_t>(i)] * (1 - a), 1.0)
                    << "channel " << i << (upright ? " upright" : " triangle");
            }
            // Alpha follows the same formula with 255 as its source: a quarter over 100 gives
            // about 64 + 75 = 139.
            EXPECT_NEAR(p[3], 255 * a + test.under[3] * (1 - a), 1.0) << (upright ? "upright" : "triangle");
        }
    }
}

TEST_F(HeadlessRasterTest, ColoursBlendAcrossATriangle)
{
    device.BeginFrame(Color::Black());
    // Both corners at x = 0 are red and the one at x = 64 is blue, so the mix does not depend on
    // y.
    device.DrawTriangles(nullptr, {{{0, 0}, {1, 0, 0, 1}, {}}, {{64, 0}, {0, 0, 1, 1}, {}}, {{0, 64}, {1, 0, 0, 1}, {}}},
                         {0, 1, 2});
    Read();
    // Blue grows with x alone, red falls with it, read at pixel centres.
    for (int x : {0, 20, 31, 50}) {
        Rgba p = At(x, 5);
        // At x = 20 blue is 255 * 20.5 / 64, about 82, and red is the remaining 173. The last
        // sample, (50, 5), is still inside the slanted side.
        double blue = 255 * (x + 0.5) / 64;
        EXPECT_NEAR(p[0], 255 - blue, 1.0) << x;
        EXPECT_NEAR(p[2], blue, 1.0) << x;
        EXPECT_EQ(p[3], 255);
    }
}

TEST_F(HeadlessRasterTest, FarOffDegenerateAndBrokenTrianglesAreSafe)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    test::LogCapture log;
    device.BeginFrame(Color::Black());
    DrawFan({{1e9f, 1e9f}, {2e9f, 1e9f}, {1e9f, 2e9f}}, Color::White());          // far off
    DrawFan({{-1e7f, -5}, {1e7f, -5}, {0, -1}}, Color::White());                   // off the top edge
    DrawFan({{5, 5}, {20, 20}, {35, 35}}, Color::White());                         // a line
    DrawFan({{5, 5}, {5, 5}, {5, 5}}, Color::White());                             // a point
    // Two triangles with one bad corner each. Their other corners lie inside the frame, yet the
    // whole triangle must be dropped.
    DrawFan({{nan, 5}, {20, 5}, {5, 20}, {inf, 5}, {20, 5}, {5, 20}}, Color::White());
    device.DrawTriangles(nullptr, {{{0, 0}, Color::White(), {}}}, {0, 1, 2});   // an index out of range
    device.DrawTriangles(nullptr, {}, {});
    Read();
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            ASSERT_EQ(At(x, y), (Rgba{0, 0, 0, 255})) << x << "," << y;
        }
    }
    // An index past the vertex list must be reported in the log as well as drawing nothing.
    EXPECT_TRUE(log.Contains("outside the 1 vertices"));

    // A triangle far bigger than the frame still covers all of it, by the right colour.
    device.BeginFrame(Color::Black());
    // At 3e8 neighbouring floats are 32 apart, so the whole frame is only two such steps wide.
    // Coverage must still come out right at every sampled pixel.
    DrawFan({{-3e8f, -3e8f}, {4e8f, -2e8f}, {-1e8f, 5e8f}}, {0, 1, 0, 1});
    Read();
    // Steps of 7 run from 0 to 63, so the samples include the first and last row and column.
    for (int y = 0; y < Size; y += 7) {
        for (int x = 0; x < Size; x += 7) {
            ASSERT_EQ(At(x, y), (Rgba{0, 255, 0, 255})) << x << "," << y;
        }
    }
}

} // namespace
} // namespace tw
