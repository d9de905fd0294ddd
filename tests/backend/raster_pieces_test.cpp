// The headless rasteriser's pieces on their own: fixed-point coverage, blending, triangle
// coverage and the upright-quad shortcut.
#include "engine/backend/RasterBlend.h"
#include "engine/backend/RasterFixed.h"
#include "engine/backend/RasterQuads.h"
#include "engine/backend/RasterTriangles.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tw;
using namespace tw::raster;

TEST(RasterFixed, APixelCentreOnAnEdgeBelongsToTheShapeRightOrBelowIt)
{
    struct Case {
        float edge;
        int first;
    };
    // Pixel i has its centre at i + 0.5 and is taken when that lies on the edge or past it. An
    // edge at 0.5 still takes pixel 0, while 0.51 starts at 1; the rule has to hold below zero as
    // well, where -0.5 gives -1.
    for (const Case& c : {Case{0.5f, 0}, Case{0.51f, 1}, Case{0.49f, 0}, Case{1.5f, 1}, Case{-0.5f, -1}, Case{-0.6f, -1}}) {
        EXPECT_EQ(FirstPixelAt(Snap(c.edge)), c.first) << c.edge;
    }
}

TEST(RasterBlend, AnOddSpanBlendsItsLastPixelLikeTheOthers)
{
    std::uint32_t dst[3], src[3];
    // Three pixels make the span odd, so a loop that took them in pairs would have one left over.
    for (int i = 0; i < 3; ++i) {
        dst[i] = Pack({0, 0, 255, 255});
        src[i] = Pack({255, 0, 0, 128});
    }
    BlendSpan(dst, src, 3, OpaqueWhite);
    for (int i = 0; i < 3; ++i) {
        // Red at alpha 128 over opaque blue gives 128 of red and 255 - 128 = 127 of blue, and
        // stays opaque.
        EXPECT_EQ(dst[i], Pack({128, 0, 127, 255})) << "pixel " << i;
    }
}

TEST(RasterBlend, ATintMultipliesEachChannel)
{
    // 255 leaves the other factor as it is, so 128 by 255 is 128, and 0 stays 0.
    EXPECT_EQ(Modulate(Pack({255, 128, 0, 255}), Pack({128, 255, 255, 128})), Pack({128, 128, 0, 128}));
}

TEST(RasterTriangles, TwoHalvesOfASquareCoverEachPixelOnce)
{
    std::vector<int> hits(16, 0);
    const PixelRect clip{0, 0, 4, 4};
    // Rows arrive as runs whose end is not included, so runs that meet share no pixel.
    auto count = [&](int y, int begin, int end) {
        for (int x = begin; x < end; ++x) {
            ++hits[static_cast<std::size_t>(y * 4 + x)];
        }
    };
    // One is a pixel in fixed point. The diagonal from a to c passes through the centres of four
    // pixels, and each of those must go to just one triangle.
    const Point a{0, 0}, b{4 * One, 0}, c{4 * One, 4 * One}, d{0, 4 * One};
    RasteriseTriangle(a, b, c, clip, count);
    RasteriseTriangle(a, c, d, clip, count);
    EXPECT_EQ(hits, std::vector<int>(16, 1));
}

TEST(RasterQuads, TwoTrianglesAreAQuadOnlyWhenTheirUvsRunAlongTheSides)
{
    auto vertex = [](float x, float y, float u, float v) { return Vertex{{x, y}, Color::White(), {u, v}}; };
    // v is 1 along the top and 0 along the bottom, so the quad must keep its direction and not
    // sort the two.
    std::vector<Vertex> upright = {vertex(0, 0, 0, 1), vertex(8, 0, 1, 1), vertex(8, 4, 1, 0), vertex(0, 4, 0, 0)};
    const int first[3] = {0, 1, 2}, second[3] = {0, 2, 3};
    UprightQuad quad;
    ASSERT_TRUE(AsUprightQuad(upright, first, second, quad));
    EXPECT_EQ(quad.left, 0);
    EXPECT_EQ(quad.right, 8);
    EXPECT_EQ(quad.bottom, 4);
    EXPECT_EQ(quad.vTop, 1);

    std::vector<Vertex> turned = upright;
    turned[1].uv = {1, 0}; // a texture turned a quarter: u no longer follows x
    EXPECT_FALSE(AsUprightQuad(turned, first, second, quad));
    // These two triangles share the side from 1 to 2 and overlap, though each is made of the
    // rectangle's corners.
    const int sideBySide[3] = {1, 2, 3};
    EXPECT_FALSE(AsUprightQuad(upright, first, sideBySide, quad)) << "they share an edge, not the diagonal";
}
