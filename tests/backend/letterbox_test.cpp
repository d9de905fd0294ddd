#include "engine/backend/Letterbox.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(LetterboxTest, LargestPictureOfTheGameShapeCentredInTheDrawable)
{
    struct Case {
        int drawableWidth, drawableHeight;
        PixelRect area;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},
        {1080, 1920, {0, 0, 1080, 1920}},    // a 540 x 960 window on a 2x display
        {1280, 1024, {352, 0, 576, 1024}},   // bars left and right
        {720, 1280, {0, 0, 720, 1280}},
        {720, 1600, {0, 160, 720, 1280}},    // bars above and below
        {1000, 1181, {168, 0, 664, 1181}},   // 664.3 wide: rounded, odd bar split
        {541, 961, {0, 0, 541, 961}},        // 961 x 0.5625 = 540.6 rounds to all 541
        {1, 1000, {0, 499, 1, 2}},
        {1000, 1, {499, 0, 1, 1}},           // never narrower than a pixel
    };
    for (const Case& c : cases) {
        Letterbox box = Letterbox::Fit(c.drawableWidth, c.drawableHeight, c.drawableWidth, c.drawableHeight, 540, 960);
        SCOPED_TRACE(testing::Message() << c.drawableWidth << "x" << c.drawableHeight);
        EXPECT_EQ(box.area.x, c.area.x);
        EXPECT_EQ(box.area.y, c.area.y);
        EXPECT_EQ(box.area.width, c.area.width);
        EXPECT_EQ(box.area.height, c.area.height);
        EXPECT_FALSE(box.empty());
    }
}

TEST(LetterboxTest, NothingToDrawOnWithoutPixels)
{
    const int sizes[][4] = {{0, 0, 0, 0}, {0, 960, 540, 960}, {540, 0, 540, 960}, {540, 960, 0, 960}, {-5, 960, 0, 0}};
    for (const auto& size : sizes) {
        EXPECT_TRUE(Letterbox::Fit(size[0], size[1], 540, 960, size[2], size[3]).empty());
    }
}

TEST(LetterboxTest, LandscapeGameKeepsItsShapeInATallWindow)
{
    Letterbox box = Letterbox::Fit(1000, 1000, 1000, 1000, 1600, 900);
    EXPECT_EQ(box.area.x, 0);
    EXPECT_EQ(box.area.y, 218); // 562.5 rounds up to 563 high
    EXPECT_EQ(box.area.width, 1000);
    EXPECT_EQ(box.area.height, 563);
}

// Mouse positions come in window coordinates; touches come as fractions of the picture, since
// SDL's renderer rewrites them to its viewport (clamped to its edges). Both must land on the
// game pixel drawn under them, bars and high-DPI doubling included.
TEST(LetterboxTest, PointerLandsOnThePixelDrawnUnderIt)
{
    // A 640 x 512 window on a 2x display: 1280 x 1024 pixels, the picture 576 wide from x 352.
    Letterbox box = Letterbox::Fit(1280, 1024, 640, 512, 540, 960);
    struct Case {
        Vec2 window, touch, game;
    };
    const Case cases[] = {
        {{176, 0}, {0, 0}, {0, 0}},                   // the picture's top-left corner
        {{320, 256}, {0.5f, 0.5f}, {288, 512}},       // the centre
        {{464, 512}, {1, 1}, {576, 1024}},            // the bottom-right corner
    };
    for (const Case& c : cases) {
        Vec2 back = box.ToWindow(c.game);
        EXPECT_NEAR(back.x, c.window.x, 1e-3);
        EXPECT_NEAR(back.y, c.window.y, 1e-3);
        Vec2 mouse = box.FromWindow(c.window.x, c.window.y);
        Vec2 finger = box.FromTouch(c.touch.x, c.touch.y);
        EXPECT_NEAR(mouse.x, c.game.x, 1e-3);
        EXPECT_NEAR(mouse.y, c.game.y, 1e-3);
        EXPECT_NEAR(finger.x, c.game.x, 1e-2);
        EXPECT_NEAR(finger.y, c.game.y, 1e-2);
    }
    // A mouse in the left bar is off the picture.
    Vec2 inBar = box.FromWindow(0, 100);
    EXPECT_NEAR(inBar.x, -352, 1e-3);
    EXPECT_NEAR(inBar.y, 200, 1e-3);
}

TEST(LetterboxTest, AWindowLargerThanTheDisplayOpensFittedToIt)
{
    struct Case {
        int gameWidth, gameHeight, displayWidth, displayHeight;
        int width, height;
    };
    const Case cases[] = {
        {540, 960, 1920, 1050, 540, 960},     // fits: as asked
        {1080, 1920, 1920, 1050, 591, 1050},  // taller than the display: its shape, its height
        {1080, 1920, 1000, 3000, 1000, 1778}, // wider than the display
        {4000, 3000, 1366, 738, 984, 738},    {1080, 1920, 1080, 1920, 1080, 1920}, // exactly the display
        {1080, 1920, 0, 0, 1080, 1920},                                             // display unknown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gameWidth << "x" << c.gameHeight << " on " << c.displayWidth << "x"
                                        << c.displayHeight);
        PixelRect size = Letterbox::WindowFor(c.gameWidth, c.gameHeight, c.displayWidth, c.displayHeight);
        EXPECT_EQ(size.width, c.width);
        EXPECT_EQ(size.height, c.height);
        if (c.displayWidth > 0) {
            EXPECT_LE(size.width, c.displayWidth);
            EXPECT_LE(size.height, c.displayHeight);
        }
    }
}

} // namespace
} // namespace tw
