/*
 * Checks the text pipeline stage by stage: markup is split into coloured runs, runs are broken
 * into lines of a given width, and a label turns those lines into draw calls. The first tests call
 * the parser and the layout directly, with a fake rasterizer whose glyph widths are easy to add
 * up. The later ones build a label on a canvas and look at the lines it shows, the strings sent to
 * the rasterizer or the calls a fake device recorded.
 */
#include "UiFixture.h"
#include "tests/platform/LogCapture.h"

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIRenderer.h"

using namespace tw;
using namespace tw::test;

namespace {

const Color Red = Color::FromBytes(0xFF, 0, 0);
const Color Green = Color::FromBytes(0, 0xFF, 0);

// Joins the runs of each line and drops colours and positions, so that a test can compare line
// breaks alone. An empty line stays in the result as an empty string.
std::vector<std::string> LineTexts(const std::vector<LaidLine>& lines)
{
    std::vector<std::string> out;
    for (const auto& line : lines) {
        std::string text;
        for (const auto& run : line.runs) {
            text += run.text;
        }
        out.push_back(text);
    }
    return out;
}

class TextTest : public UiTest {
protected:
    Text* MakeText(const std::string& content, Vec2 size, float fontSize = 40)
    {
        GameObject* canvas = MakeCanvas();
        GameObject* o = MakeRect("label", canvas, {540, 960}, size);
        auto* text = o->AddComponent<Text>();
        text->SetText(content);
        text->fontSize = fontSize;
        return text;
    }
};

} // namespace

TEST(RichText, ColourTagsSplitTheTextIntoRuns)
{
    struct Case {
        const char* source;
        std::vector<TextRun> expected;
    };
    // In these cases only a six-digit hex colour, in either letter case, makes a tag; a named
    // colour, another tag, an unfinished tag or a close without an open stays as literal text. A
    // close goes back to the enclosing colour, so the nested case gives red, green, red.
    const Case cases[] = {
        {"plain", {{"plain", std::nullopt}}},
        {"Get <color=#FF0000>50</color> coins <color=#00ff00>now</color>!",
         {{"Get ", std::nullopt}, {"50", Red}, {" coins ", std::nullopt}, {"now", Green}, {"!", std::nullopt}}},
        {"<b>bold</b> <size=3>x</size>", {{"<b>bold</b> <size=3>x</size>", std::nullopt}}},
        {"<color=red>x</color>", {{"<color=red>x</color>", std::nullopt}}},
        {"a <color=#FF0000>open to the end", {{"a ", std::nullopt}, {"open to the end", Red}}},
        {"stray</color> close", {{"stray</color> close", std::nullopt}}},
        {"<color=#FF0000>a<color=#00FF00>b</color>c</color>", {{"a", Red}, {"b", Green}, {"c", Red}}},
        {"<color=#FF0000", {{"<color=#FF0000", std::nullopt}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseRichText(c.source), c.expected) << c.source;
    }
}

TEST(TextLayout, LinesBreakBetweenWordsAndBetweenChineseCharacters)
{
    FakeRasterizer fake;
    FontStyle style{20, false}; // Latin characters 10 px, CJK 20 px
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> expected;
    };
    // "hello world" is 11 x 10 = 110 px and fits 115; the space at the break is dropped. Width 0
    // turns wrapping off, and a word wider than the line is cut, ten letters at 40 px giving 4, 4
    // and 2. The full-width comma may not start a line, so the character before it moves down with
    // it. "Level 7 第" is 80 + 20 = 100 px, which still fits exactly.
    const Case cases[] = {
        {"hello world again", 115, {"hello world", "again"}},
        {"hello world", 50, {"hello", "world"}},
        {"hello world", 0, {"hello world"}},
        {"one\ntwo\n\nthree", 1000, {"one", "two", "", "three"}},
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},
        {"今天天气很好", 80, {"今天天气", "很好"}},
        {"你好，世界", 40, {"你", "好，", "世界"}},
        {"Level 7 第七关", 100, {"Level 7 第", "七关"}},
    };
    for (const auto& c : cases) {
        auto lines = LayoutText({{c.text, std::nullopt}}, c.width, fake, style);
        EXPECT_EQ(LineTexts(lines), c.expected) << c.text << " in " << c.width;
        for (const auto& line : lines) {
            // A line of one run is let off the width check, and so is every line when the width
            // sets no limit.
            EXPECT_TRUE(c.width <= 0 || line.width <= c.width || line.runs.size() == 1) << c.text;
        }
    }
}

TEST(TextLayout, ColouredRunsKeepTheirColourAcrossAWrap)
{
    FakeRasterizer fake;
    // "aa bb" takes 50 of the 55 px and " cc" would make it 80, so the break falls inside the red
    // run and splits it over both lines.
    auto lines = LayoutText(ParseRichText("aa <color=#FF0000>bb cc</color> dd"), 55, fake, {20, false});
    ASSERT_EQ(LineTexts(lines), (std::vector<std::string>{"aa bb", "cc dd"}));
    ASSERT_EQ(lines[0].runs.size(), 2u);
    EXPECT_EQ(lines[0].runs[1].color, Red);
    // The red run starts after "aa ", three characters of 10 px; the space belongs to the run
    // before it.
    EXPECT_FLOAT_EQ(lines[0].runs[1].x, 30);
    EXPECT_EQ(lines[1].runs[0].text, "cc");
    EXPECT_EQ(lines[1].runs[0].color, Red);
    EXPECT_FALSE(lines[1].runs[1].color.has_value());
}

TEST(TextLayout, BrokenUtf8NeverCrashes)
{
    FakeRasterizer fake;
    // The first run ends two bytes into a three-byte character, and the second begins with bytes
    // that cannot start one. The test asks only that some lines come back, not what they hold.
    auto lines = LayoutText({{"ab\xE4\xBD", std::nullopt}, {"\xFF\x80 c", std::nullopt}}, 30, fake, {20, false});
    EXPECT_FALSE(lines.empty());
}

TEST_F(TextTest, GlyphsAreRasterisedAtTheirScreenSizeAndKeptUntilTheTextChanges)
{
    // The screen is half the canvas's 1080 x 1920 units, so a font size of 48 has to reach the
    // rasterizer as 24.
    Screen::width = 540;
    Screen::height = 960;
    Text* text = MakeText("Play", {400, 100}, 48);
    FakeDevice device;
    UIRenderer ui;
    ui.Draw(device);
    ui.Draw(device);
    ASSERT_EQ(rasterizer.rendered, (std::vector<std::string>{"Play"}));
    EXPECT_FLOAT_EQ(rasterizer.renderedSizes[0], 24);

    text->SetColor(Red); // a new tint needs no new glyphs
    ui.Draw(device);
    EXPECT_EQ(rasterizer.rendered.size(), 1u);

    text->SetText("Home");
    ui.Draw(device);
    // The string stays the same here, yet a change of style needs new glyphs too, hence "Home"
    // twice in the list below.
    text->bold = true;
    ui.Draw(device);
    EXPECT_EQ(rasterizer.rendered, (std::vector<std::string>{"Play", "Home", "Home"}));
}

TEST_F(TextTest, AlignmentPlacesLinesInTheRectangle)
{
    Text* text = MakeText("abcd", {400, 200}, 40); // 80 x 40 px; rectangle 340..740 x 860..1060 on screen
    struct Case {
        HorizontalAlign h;
        VerticalAlign v;
        Vec2 topLeft;
    };
    // Centred, the spare space is halved: 340 + (400 - 80) / 2 = 500 and 860 + (200 - 40) / 2 =
    // 940. Right and bottom take all of it: 740 - 80 = 660 and 1060 - 40 = 1020.
    const Case cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, {340, 860}},
        {HorizontalAlign::Center, VerticalAlign::Middle, {500, 940}},
        {HorizontalAlign::Right, VerticalAlign::Bottom, {660, 1020}},
    };
    for (const auto& c : cases) {
        text->alignment = c.h;
        text->verticalAlignment = c.v;
        // A fresh device for each case keeps the call count at one and the first vertex that of
        // this case.
        FakeDevice device;
        UIRenderer().Draw(device);
        ASSERT_EQ(device.calls.size(), 1u);
        EXPECT_NEAR(device.calls[0].vertices[0].position.x, c.topLeft.x, 1e-3);
        EXPECT_NEAR(device.calls[0].vertices[0].position.y, c.topLeft.y, 1e-3);
    }
}

TEST_F(TextTest, RichTextDrawsEachRunInItsColourUnderTheLabelsAlpha)
{
    Text* text = MakeText("a<color=#FF0000>b</color>", {400, 100});
    text->SetColor(Color::White().WithAlpha(0.5f));
    FakeDevice device;
    UIRenderer().Draw(device);
    ASSERT_EQ(device.calls.size(), 2u);
    EXPECT_EQ(device.calls[0].vertices[0].color, Color::White().WithAlpha(0.5f));
    // The tag replaces the label's colour but not its alpha, so the red run is half transparent as
    // well.
    EXPECT_EQ(device.calls[1].vertices[0].color, Red.WithAlpha(0.5f));
}

TEST_F(TextTest, OutlineAndShadowDrawDarkCopiesFirst)
{
    Text* text = MakeText("ok", {400, 100});
    text->outline = true;
    text->shadow = true;
    FakeDevice device;
    UIRenderer().Draw(device);
    ASSERT_EQ(device.calls.size(), 10u); // shadow, eight outline copies, the glyphs
    // Calls are recorded in the order they are painted, so the glyphs must come last to lie on top
    // of their dark copies.
    EXPECT_EQ(device.calls.back().vertices[0].color, Color::White());
    EXPECT_EQ(device.calls.front().vertices[0].color, text->shadowColor);
    EXPECT_NEAR(device.calls.front().vertices[0].position.x - device.calls.back().vertices[0].position.x, 2, 1e-3);
}

TEST_F(TextTest, BestFitShrinksUntilTheTextFits)
{
    Text* text = MakeText("one two three four", {200, 100}, 60);
    text->bestFit = true;
    text->bestFitMinSize = 10;
    // Fake Latin glyphs are half as wide as the font size. At 40 a line of 200 holds ten
    // characters, giving "one two" and "three four", 80 high. At 41 "three four" needs 205, so
    // there are three lines and 3 x 41 = 123 is more than 100.
    float shown = text->shownFontSize();
    EXPECT_LT(shown, 60);
    auto lines = text->shownLines();
    EXPECT_LE(static_cast<float>(lines.size()) * shown, 100);
    // One size up would not fit.
    text->bestFit = false;
    // With best fit off the label is laid out at fontSize as set, which lets the test try the next
    // size itself.
    text->fontSize = shown + 1;
    EXPECT_GT(static_cast<float>(text->shownLines().size()) * (shown + 1), 100);
}

TEST_F(TextTest, AHugeTextIsCutBeforeLayoutWithOneLogLine)
{
    // 512,000 characters once took 9 s and most of a gigabyte to lay out in the first frame.
    std::string huge;
    for (int i = 0; i < 128'000; ++i) {
        huge += "word";
    }
    huge += "\xE4\xB8\xAD"; // a Chinese character, to cut next to
    // The three-byte character starts at offset 4095, so a cut just past that would split it and
    // has to step back. The total is 4095 + 3 + 512,000 + 3 = 516,101 bytes, the number in the log
    // line.
    Text* text = MakeText(std::string(4095, 'a') + "\xE4\xB8\xAD" + huge, {1000, 200});
    // The capture has to be in place before the first shownLines call, because that call writes
    // the line.
    test::LogCapture log;
    std::size_t laidOut = 0;
    for (const auto& line : LineTexts(text->shownLines())) {
        // The shown part is one unbroken word, so wrapping drops no spaces and the sum is the
        // exact number of bytes laid out.
        laidOut += line.size();
    }
    EXPECT_EQ(laidOut, 4095u) << "cut at a character boundary, not inside the Chinese character";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("label label holds 516101 bytes; only the first 4095 are shown"), std::string::npos)
        << log.lines[0];
    text->shownLines();
    EXPECT_EQ(log.lines.size(), 1u) << "said once, not every frame";
}
