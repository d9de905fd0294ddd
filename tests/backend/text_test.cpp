/*
 * Renders single lines with SdlTextRasterizer and judges them by size and by the amount of ink,
 * the sum of alpha, so no reference pictures are needed. The tests swap entries in FontFaces to
 * learn which face drew a text, and cover a missing font file, an empty line and broken bytes.
 */
#include "engine/backend/SdlTextRasterizer.h"

#include "tests/platform/LogCapture.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

struct Ink {
    long total = 0;       // sum of alpha
    bool allWhite = true; // every inked pixel is white
};

Ink InkOf(const Texture& t)
{
    Ink ink;
    const auto& px = t.pixels();
    // Pixels are four bytes with alpha last. Clear ones are skipped, so their colour does not
    // matter.
    for (std::size_t i = 0; i < px.size(); i += 4) {
        if (px[i + 3] > 0) {
            ink.total += px[i + 3];
            ink.allWhite = ink.allWhite && px[i] == 255 && px[i + 1] == 255 && px[i + 2] == 255;
        }
    }
    return ink;
}

const FontStyle Body{40, false};

TEST(TextTest, LatinLineIsWhiteGlyphsSizedByMeasure)
{
    SdlTextRasterizer text;
    auto line = text.RenderLine("Hello 42", Body);
    // The width is rounded up, so a line measuring a fraction over a whole pixel is not cut.
    EXPECT_EQ(line->width(), static_cast<int>(std::ceil(text.MeasureWidth("Hello 42", Body))));
    EXPECT_EQ(line->height(), static_cast<int>(text.LineHeight(Body)));
    EXPECT_GT(line->width(), 100);
    Ink ink = InkOf(*line);
    // As much ink as a hundred fully opaque pixels.
    EXPECT_GT(ink.total, 255 * 100);
    EXPECT_TRUE(ink.allWhite);
    // The bold face is a face of its own, wider.
    EXPECT_GT(text.MeasureWidth("Hello 42", {40, true}), text.MeasureWidth("Hello 42", Body));
}

TEST(TextTest, ChineseIsDrawnWithTheChineseFace)
{
    // The Latin face has no Chinese glyphs; drawn with it, the line would be missing-glyph boxes.
    const std::string chinese = "没有找到";
    SdlTextRasterizer mixed;
    FontFaces onlyChinese;
    // With the fallback in every place, each character comes from the Chinese face; the setup
    // below does the reverse with the Latin one.
    onlyChinese.regular = onlyChinese.bold = onlyChinese.fallback;
    SdlTextRasterizer chineseFace(onlyChinese);
    FontFaces onlyLatin;
    onlyLatin.fallback = onlyLatin.regular;
    SdlTextRasterizer latinFace(onlyLatin);

    long ink = InkOf(*mixed.RenderLine(chinese, Body)).total;
    EXPECT_GT(ink, 255 * 200);
    EXPECT_EQ(ink, InkOf(*chineseFace.RenderLine(chinese, Body)).total);
    EXPECT_NE(ink, InkOf(*latinFace.RenderLine(chinese, Body)).total);
    // The width of a mixed line is the sum of its runs, each measured with the face that draws it.
    EXPECT_FLOAT_EQ(mixed.MeasureWidth("Level 3 没有", Body),
                    mixed.MeasureWidth("Level 3 ", Body) + chineseFace.MeasureWidth("没有", Body));
}

TEST(TextTest, MissingFaceIsOneLogLineAndTheOtherFaceStandsIn)
{
    test::LogCapture log;
    FontFaces faces;
    // The other faces keep their defaults, so there is still one to draw with.
    faces.regular = "/nonexistent/Missing.ttf";
    SdlTextRasterizer text(faces);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GT(InkOf(*text.RenderLine("Play", Body)).total, 0);
    }
    // Three lines were drawn but the failure was logged once, so it must be remembered.
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("/nonexistent/Missing.ttf"));
}

TEST(TextTest, EmptyAndBrokenTextGiveALineWithoutCrashing)
{
    SdlTextRasterizer text;
    auto empty = text.RenderLine("", Body);
    // An empty line is still a texture, one clear pixel wide.
    EXPECT_EQ(empty->width(), 1);
    EXPECT_EQ(InkOf(*empty).total, 0);
    // The bytes ff and fe never occur in UTF-8, and e4 opens a sequence of three that ends here.
    auto broken = text.RenderLine("ab\xff\xfe\xe4", Body);
    EXPECT_GT(InkOf(*broken).total, 0);
}

} // namespace
} // namespace tw
