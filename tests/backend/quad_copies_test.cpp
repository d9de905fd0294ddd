/*
 * Checks how batches of textured triangles are turned into rectangle copies by AsQuadCopies, and
 * how SnapUprightEdges rounds upright rectangles to whole pixels, either as vertices in a batch or
 * as a finished copy. Everything here is arithmetic on vertices, so no renderer is made. The Quad
 * helper and QuadIndices build the input in one fixed corner and index order, and the tests vary
 * one thing at a time: the corners, the texture coordinates, a colour or the indices.
 */
#include "engine/backend/QuadCopies.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tw {
namespace {

// Colour is the same at all four corners, which a copy needs because it carries a single colour.
const Color Tint{1.0f, 0.5f, 0.25f, 0.75f};

// Four corners in DrawQuad's order and its two triangles.
std::vector<Vertex> Quad(const Vec2 (&corners)[4], Vec2 uvMin, Vec2 uvMax)
{
    return {{corners[0], Tint, {uvMin.x, uvMin.y}},
            {corners[1], Tint, {uvMax.x, uvMin.y}},
            {corners[2], Tint, {uvMax.x, uvMax.y}},
            {corners[3], Tint, {uvMin.x, uvMax.y}}};
}
// Both triangles share the diagonal from corner 0 to corner 2. A square cut along the other
// diagonal is refused, as a later case shows.
const std::vector<int> QuadIndices{0, 1, 2, 0, 2, 3};

TEST(QuadCopiesTest, QuadsBecomeCopiesOfTheirTexels)
{
    struct Case {
        const char* name;
        Vec2 corners[4];
        // Texture coordinates become texels by the texture's size: u from 0.25 to 0.5 of 64 is a
        // source from 16, 16 wide.
        Vec2 uvMin, uvMax;
        // The rectangle is given as it lies before turning about its centre. In the turned case
        // the centre is (50, 50) and the sides are 32 and 16 long, so it starts at 50 - 16 = 34
        // and 50 - 8 = 42, with 90 degrees beside it.
        QuadCopy copy;
    };
    // A 64 x 32 texture throughout.
    const Case cases[] = {
        {"upright, halved", {{10, 20}, {42, 20}, {42, 36}, {10, 36}}, {0, 0}, {1, 1}, {{0, 0, 64, 32}, 10, 20, 32, 16}},
        {"a part", {{0, 0}, {16, 0}, {16, 8}, {0, 8}}, {0.25f, 0.5f}, {0.5f, 1}, {{16, 16, 16, 16}, 0, 0, 16, 8}},
        {"mirrored across",
         {{0, 0}, {64, 0}, {64, 32}, {0, 32}},
         {1, 0},
         {0, 1},
         {{0, 0, 64, 32}, 0, 0, 64, 32, 0, true}},
        {"upside down",
         {{0, 0}, {64, 0}, {64, 32}, {0, 32}},
         {0, 1},
         {1, 0},
         {{0, 0, 64, 32}, 0, 0, 64, 32, 0, false, true}},
        // Turned a quarter clockwise about (50, 50): the top edge runs down the screen.
        {"turned", {{58, 34}, {58, 66}, {42, 66}, {42, 34}}, {0, 0}, {1, 1}, {{0, 0, 64, 32}, 34, 42, 32, 16, 90}},
        // 19.04 texels rounds to 19, 0.04 texel = 0.19 pixel off.
        {"near a whole texel",
         {{0, 0}, {150, 0}, {150, 60}, {0, 60}},
         {0, 0.595f},
         {1, 1},
         {{0, 19, 64, 13}, 0, 0, 150, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QuadCopy> copies;
        ASSERT_TRUE(AsQuadCopies(Quad(c.corners, c.uvMin, c.uvMax), QuadIndices, 64, 32, copies));
        ASSERT_EQ(copies.size(), 1u);
        const QuadCopy& got = copies[0];
        // The source is in whole texels and must match exactly; place, size and angle are worked
        // out from the corners and get a small tolerance.
        EXPECT_EQ(got.source.x, c.copy.source.x);
        EXPECT_EQ(got.source.y, c.copy.source.y);
        EXPECT_EQ(got.source.width, c.copy.source.width);
        EXPECT_EQ(got.source.height, c.copy.source.height);
        EXPECT_NEAR(got.x, c.copy.x, 1e-3);
        EXPECT_NEAR(got.y, c.copy.y, 1e-3);
        EXPECT_NEAR(got.width, c.copy.width, 1e-3);
        EXPECT_NEAR(got.height, c.copy.height, 1e-3);
        EXPECT_NEAR(got.degrees, c.copy.degrees, 1e-3);
        // Coordinates that run backwards become a flip, while the source rectangle keeps a
        // positive size.
        EXPECT_EQ(got.flipX, c.copy.flipX);
        EXPECT_EQ(got.flipY, c.copy.flipY);
        EXPECT_EQ(got.color.a, Tint.a);
    }
}

TEST(QuadCopiesTest, TrianglesNoCopyDrawsAlikeStayTriangles)
{
    const Vec2 square[4] = {{0, 0}, {64, 0}, {64, 32}, {0, 32}};
    struct Case {
        const char* name;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    std::vector<Vertex> shaded = Quad(square, {0, 0}, {1, 1});
    // One corner of another colour is enough to make the colour run across the quad, which a copy
    // with one colour cannot show.
    shaded[2].color = Color::White();
    // The top edge is (64, 0) and the left one (10, 32). They do not meet at a right angle, so no
    // turned rectangle fits.
    const Vec2 sheared[4] = {{0, 0}, {64, 0}, {74, 32}, {10, 32}};
    // The corners go round the other way here, which no turn can produce. It differs from the
    // mirrored cases above, where the corners stay and the texture coordinates are swapped.
    const Vec2 mirrored[4] = {{0, 32}, {64, 32}, {64, 0}, {0, 0}};
    // A rectangle with these first, second and last corners would have its third at (64, 32), not
    // (70, 40).
    const Vec2 kite[4] = {{0, 0}, {64, 0}, {70, 40}, {0, 32}};
    // The last three cases keep a good square and spoil the indices: nine of them make one and a
    // half quads, another set cuts along the wrong diagonal, and the last names vertex 4 where
    // there are 0 to 3.
    const Case cases[] = {
        {"colour across the quad", shaded, QuadIndices},
        {"sheared", Quad(sheared, {0, 0}, {1, 1}), QuadIndices},
        {"mirrored by its corners", Quad(mirrored, {0, 0}, {1, 1}), QuadIndices},
        {"fourth corner off", Quad(kite, {0, 0}, {1, 1}), QuadIndices},
        // A sixteenth of a texel stretched to 40 pixels a texel: rounding would show.
        {"between texels, magnified", Quad(square, {0, 0}, {1.6f / 64, 0.8f / 32}), QuadIndices},
        {"a fan", Quad(square, {0, 0}, {1, 1}), {0, 1, 2, 0, 2, 3, 0, 3, 1}},
        {"other triangles", Quad(square, {0, 0}, {1, 1}), {0, 1, 3, 1, 2, 3}},
        {"index out of range", Quad(square, {0, 0}, {1, 1}), {0, 1, 2, 0, 2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QuadCopy> copies;
        // A refusal is told by the return value; what is left in the list is not checked.
        EXPECT_FALSE(AsQuadCopies(c.vertices, c.indices, 64, 32, copies));
    }
}

TEST(QuadCopiesTest, ABatchOfQuadsIsCopiedWholeOrNotAtAll)
{
    const Vec2 left[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Vec2 right[4] = {{20, 0}, {30, 0}, {30, 10}, {20, 10}};
    const Vec2 sheared[4] = {{20, 0}, {30, 0}, {35, 10}, {25, 10}};
    std::vector<Vertex> batch = Quad(left, {0, 0}, {1, 1});
    std::vector<Vertex> second = Quad(right, {0, 0}, {0.5f, 0.5f});
    batch.insert(batch.end(), second.begin(), second.end());
    // The second quad's vertices follow the first's, so its indices are the same pattern moved up
    // by 4.
    const std::vector<int> indices{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};

    std::vector<QuadCopy> copies;
    ASSERT_TRUE(AsQuadCopies(batch, indices, 64, 32, copies));
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[1].x, 20);
    // Half of the 64 texels across, which shows that the second quad kept its own texture
    // coordinates.
    EXPECT_EQ(copies[1].source.width, 32);

    std::vector<Vertex> spoilt = Quad(left, {0, 0}, {1, 1});
    std::vector<Vertex> bad = Quad(sheared, {0, 0}, {1, 1});
    spoilt.insert(spoilt.end(), bad.begin(), bad.end());
    // The first quad could be copied alone, but one sheared quad makes the answer false for the
    // whole batch.
    EXPECT_FALSE(AsQuadCopies(spoilt, indices, 64, 32, copies));
}

// Neighbouring pieces of a veil must meet on one whole-pixel edge: a software renderer that cuts
// each rectangle's corner and size apart would otherwise blend the pixels along it twice.
TEST(QuadCopiesTest, UprightRectanglesMeetOnWholePixelEdges)
{
    // Both rectangles have an edge at 10.5, which must round to 11 from either side. Rounding the
    // left one's width of 10.1 by itself would end it at 10 and leave a column bare.
    const Vec2 left[4] = {{0.4f, 2.6f}, {10.5f, 2.6f}, {10.5f, 20.2f}, {0.4f, 20.2f}};
    const Vec2 right[4] = {{10.5f, 2.6f}, {30.7f, 2.6f}, {30.7f, 20.2f}, {10.5f, 20.2f}};
    // A sheared quad has sides that follow no pixel column, so its corners must come through
    // unrounded.
    const Vec2 sheared[4] = {{20.3f, 0}, {30.3f, 0}, {35.3f, 10}, {25.3f, 10}};
    std::vector<Vertex> batch = Quad(left, {0, 0}, {1, 1});
    for (const auto* corners : {&right, &sheared}) {
        std::vector<Vertex> more = Quad(*corners, {0, 0}, {1, 1});
        batch.insert(batch.end(), more.begin(), more.end());
    }
    const std::vector<int> indices{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11};

    SnapUprightEdges(batch, indices);

    // Halves go up, as 10.5 to 11; the rest go to the nearest, as 0.4 to 0 and 2.6 to 3.
    const Vec2 expected[] = {{0, 3},   {11, 3},  {11, 20},   {0, 20},    {11, 3},    {31, 3},
                             {31, 20}, {11, 20}, sheared[0], sheared[1], sheared[2], sheared[3]};
    for (std::size_t i = 0; i < batch.size(); ++i) {
        EXPECT_EQ(batch[i].position.x, expected[i].x) << "corner " << i;
        EXPECT_EQ(batch[i].position.y, expected[i].y) << "corner " << i;
    }
}

TEST(QuadCopiesTest, UprightCopiesLandOnWholePixelsAndTurnedOnesStay)
{
    struct Case {
        const char* name;
        QuadCopy copy;
        // The far edge is rounded, not the size. In the upright case the right edge is 10.4 + 20.3
        // = 30.7, so 31, and the width is 31 - 10 = 21 although 20.3 alone would round to 20.
        float x, y, width, height;
    };
    const Case cases[] = {
        {"upright", {{0, 0, 64, 32}, 10.4f, 5.5f, 20.3f, 9.2f}, 10, 6, 21, 9},
        {"mirrored", {{0, 0, 64, 32}, 0.6f, 0, 9.8f, 4, 0, true}, 1, 0, 9, 4},
        {"turned", {{0, 0, 64, 32}, 10.4f, 5.5f, 20.3f, 9.2f, 30}, 10.4f, 5.5f, 20.3f, 9.2f},
    };
    for (const Case& c : cases) {
        QuadCopy copy = c.copy;
        // This form changes one copy in place, so it works on a duplicate of the constant case.
        SnapUprightEdges(copy);
        EXPECT_EQ(copy.x, c.x) << c.name;
        EXPECT_EQ(copy.y, c.y) << c.name;
        EXPECT_EQ(copy.width, c.width) << c.name;
        EXPECT_EQ(copy.height, c.height) << c.name;
        // Rounding moves where the picture lands, not which texels it takes or how it is flipped.
        EXPECT_EQ(copy.flipX, c.copy.flipX) << c.name;
        EXPECT_EQ(copy.source.width, c.copy.source.width) << c.name;
    }
}

} // namespace
} // namespace tw
