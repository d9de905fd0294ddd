/*
 * Checks a colour's conversions between HTML text, float channels and bytes, and the blending of
 * two colours. Channels run from 0 to 1 as floats and from 0 to 255 as bytes.
 */
#include "engine/gfx/Color.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(Color, HtmlColorsAcceptedExactlyAsHashAndSixHexDigits)
{
    struct Case {
        const char* text;
        std::array<std::uint8_t, 3> rgb;
    };
    const Case accepted[] = {
        {"#FF0000", {255, 0, 0}},
        {"#00ff7f", {0, 255, 127}},
        {"#A1b2C3", {0xA1, 0xB2, 0xC3}},
        {"#000000", {0, 0, 0}},
    };
    for (const auto& c : accepted) {
        auto color = ParseHtmlColor(c.text);
        ASSERT_TRUE(color) << c.text;
        auto bytes = color->ToBytes();
        EXPECT_EQ((std::array{bytes[0], bytes[1], bytes[2]}), c.rgb) << c.text;
        EXPECT_EQ(color->a, 1.0f);
    }
    // Besides wrong lengths, the list has blanks and signs that a general number parser would
    // accept, such as "-F0000".
    const char* rejected[] = {"", "#", "FF0000", "#FFF", "#FF000", "#FF00000", "#FF000000", "#GG0000",
                              "#FF 000", " #FF0000", "#FF0000 ", "red", "##F0000", "#-F0000", "#+F0000"};
    for (const char* text : rejected) {
        EXPECT_FALSE(ParseHtmlColor(text)) << '"' << text << '"';
    }
}

TEST(Color, ToHtmlIsUpperCaseAndRoundTrips)
{
    // Alpha 0x10 has no place in the text, and 0x0C must keep its leading zero.
    EXPECT_EQ(ToHtml(Color::FromBytes(0xAB, 0x0C, 0xEF, 0x10)), "#AB0CEF");
    for (const char* text : {"#FF0000", "#12AB9F", "#000000", "#FFFFFF"}) {
        EXPECT_EQ(ToHtml(*ParseHtmlColor(text)), text);
    }
}

TEST(Color, BytesRoundAndClamp)
{
    // 0.5 * 255 is 127.5 and rounds up to 128; 1.5 and -0.2 are clamped to 255 and 0.
    EXPECT_EQ((Color{0.5f, 1.5f, -0.2f, 0.999f}.ToBytes()), (std::array<std::uint8_t, 4>{128, 255, 0, 255}));
    for (int v = 0; v < 256; ++v) {
        auto byte = static_cast<std::uint8_t>(v);
        // Dividing by 255 may land just below the exact value, so truncating instead of rounding
        // could lose one.
        EXPECT_EQ(Color::FromBytes(byte, byte, byte, byte).ToBytes()[0], byte);
    }
}

TEST(Color, LerpAndWithAlpha)
{
    Color from{0.0f, 0.2f, 1.0f, 1.0f};
    Color to{1.0f, 0.4f, 0.0f, 0.0f};
    EXPECT_EQ(Lerp(from, to, 0.0f), from);
    EXPECT_EQ(Lerp(from, to, 1.0f), to);
    // The factor is clamped to 0..1, so 2 gives the end colour and -1 the start.
    EXPECT_EQ(Lerp(from, to, 2.0f), to);
    EXPECT_EQ(Lerp(from, to, -1.0f), from);
    Color half = Lerp(from, to, 0.5f);
    EXPECT_FLOAT_EQ(half.r, 0.5f);
    EXPECT_FLOAT_EQ(half.g, 0.3f);
    EXPECT_FLOAT_EQ(half.a, 0.5f);
    EXPECT_EQ(from.WithAlpha(0.25f), (Color{0.0f, 0.2f, 1.0f, 0.25f}));
}

} // namespace
} // namespace tw
