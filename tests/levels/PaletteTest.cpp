/*
 * Checks that the colours used in levels can be told apart by every kind of vision the checker
 * knows, and that the distance behind that judgement is right. FindTooAlike returns the pairs that
 * are too close, so an empty result is a pass and each returned pair becomes a failure of its own.
 * The last two tests try the distance itself, first on Lab values and then on two plain colours.
 */
#include "src/levelcheck/Palette.h"

#include <gtest/gtest.h>

namespace tw::levels {
namespace {

TEST(Palette, EveryTwoColoursStayApartForEveryVision)
{
    std::vector<std::string> all;
    for (const PaletteColor& colour : kPalette) {
        ASSERT_TRUE(ParseHtmlColor(colour.html)) << colour.name;
        all.emplace_back(colour.html);
    }
    for (const TooAlike& pair : FindTooAlike(all)) {
        ADD_FAILURE() << pair.first << " " << pair.second << " " << VisionName(pair.vision) << " " << pair.distance;
    }
}

// A picture's red must read red, not orange, and stay apart from everything it may meet: every
// palette colour but the one it stands in for.
TEST(Palette, APictureColourStaysApartFromEveryColourItMayMeet)
{
    for (const PictureColor& colour : kPictureColours) {
        ASSERT_TRUE(FindPaletteColor(colour.insteadOf)) << colour.name;
        // The lookup by name has to give the picture colour's own value, not that of the colour it
        // replaces.
        EXPECT_EQ(FindPaletteColor(colour.name)->html, std::string(colour.html));
        for (const PaletteColor& other : kPalette) {
            if (std::string(other.name) == colour.insteadOf) {
                continue;
            }
            // Only two colours are passed at a time, so a reported pair always involves the
            // picture colour.
            for (const TooAlike& pair : FindTooAlike({colour.html, other.html})) {
                ADD_FAILURE() << colour.name << " " << other.name << " " << VisionName(pair.vision) << " "
                              << pair.distance;
            }
        }
    }
    const Color red = *ParseHtmlColor(FindPaletteColor("red")->html);
    EXPECT_GT(red.r, 2 * red.g) << "red, not orange";
}

TEST(Palette, Ciede2000MatchesPublishedPairs)
{
    // Pairs from Sharma, Wu and Dalal's CIEDE2000 test data.
    struct Pair {
        Lab p, q;
        double expected;
    };
    const Pair pairs[] = {
        {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
        {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const Pair& pair : pairs) {
        // The expected distances have four decimals, and the tolerance matches that.
        EXPECT_NEAR(Ciede2000(pair.p, pair.q), pair.expected, 1e-4);
    }
}

TEST(Palette, RedAndGreenFallTogetherForDeuteranopes)
{
    const Color red = *ParseHtmlColor("#FF0000");
    const Color green = *ParseHtmlColor("#00FF00");
    EXPECT_GT(Distance(red, green, Vision::Normal), 80.0);
    // The bound is relative: red and green must lose more than half of their normal distance.
    EXPECT_LT(Distance(red, green, Vision::Deuteranopia), Distance(red, green, Vision::Normal) / 2.0);
}

} // namespace
} // namespace tw::levels
