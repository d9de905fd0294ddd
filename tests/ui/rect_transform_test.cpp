/*
 * Checks how anchors, pivot, offset and size turn into rectangles on the canvas, and how canvas
 * points map to the screen and back. Most tests set up a rectangle, convert it with CanvasRect and
 * compare it with numbers worked out by hand through ExpectRect. The canvas is 1080 x 1920 units
 * at the reference shape, with the origin at the bottom left and y up, while screen y runs down.
 * Two tests change the global screen size, and an existing canvas takes up a new shape on the next
 * engine step.
 */
#include "UiFixture.h"

#include <tuple>

using namespace tw;
using namespace tw::test;

namespace {

struct Placement {
    const char* name;
    // The anchors are fractions of the parent, and sizeDelta is added to the span between them.
    // For "inset" that is 1080 - 100 = 980 wide and 1920 - 200 = 1720 high. The anchored position
    // is the pivot's offset from the anchors: in "top-left corner" the pivot is at (60, 1920 -
    // 60), so the bottom edge is at 1860 - 120 = 1740.
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected; // in canvas units: x, y of the bottom-left corner, width, height
};

// Maps just two opposite corners to the canvas, so the result is the true rectangle only when it
// isn't rotated.
Rect CanvasRect(const RectTransform& r)
{
    Rect local = r.rect();
    Vec2 lo = r.LocalToCanvas({local.x, local.y});
    Vec2 hi = r.LocalToCanvas({local.xMax(), local.yMax()});
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void ExpectRect(const Rect& actual, const Rect& expected, const char* name)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << name;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << name;
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << name;
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << name;
}

class RectTransformTest : public UiTest {};

} // namespace

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleInTheCanvas)
{
    const Placement cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
        {"filling", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
        {"inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}, {50, 100, 980, 1720}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {60, -60}, {120, 120}, {60, 1740, 120, 120}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-10, 20}, {100, 50}, {970, 20, 100, 50}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}, {0, 1720, 1080, 200}},
        {"pivot at the corner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}, {100, 100}, {550, 970, 100, 100}},
    };
    GameObject* canvas = MakeCanvas();
    for (const auto& c : cases) {
        auto* r = RectTransform::Of(*CreateUIObject(c.name, &canvas->transform()));
        r->SetAnchors(c.anchorMin, c.anchorMax);
        r->SetPivot(c.pivot);
        r->SetSizeDelta(c.sizeDelta);
        r->SetAnchoredPosition(c.anchoredPosition);
        ExpectRect(CanvasRect(*r), c.expected, c.name);
        // The offset must read back exactly as it was set, whatever the anchors and pivot.
        EXPECT_EQ(r->anchoredPosition(), c.anchoredPosition) << c.name;
    }
}

TEST_F(RectTransformTest, ResizingAParentKeepsTheChildrensAnchoredPositions)
{
    GameObject* canvas = MakeCanvas();
    auto* panel = RectTransform::Of(*CreateUIObject("panel", &canvas->transform()));
    panel->SetSizeDelta({400, 400});
    auto* corner = RectTransform::Of(*CreateUIObject("corner", panel));
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({50, 50});
    corner->SetAnchoredPosition({-10, -10});
    auto* fill = RectTransform::Of(*CreateUIObject("fill", panel));
    fill->Stretch();

    panel->SetSizeDelta({600, 200});

    // The panel's centre stays at (540, 960), so its top-right corner moves to (840, 1060). The 10
    // offset and the size of 50 together take off 60, giving (780, 1000).
    ExpectRect(CanvasRect(*corner), {540 + 300 - 60, 960 + 100 - 60, 50, 50}, "corner");
    ExpectRect(CanvasRect(*fill), {240, 860, 600, 200}, "fill");
    EXPECT_EQ(corner->anchoredPosition(), (Vec2{-10, -10}));
}

// A screen of another shape than 9:16 gets no bars: the canvas keeps the largest scale at which
// the reference fits and grows along the other side, so a background reaches every edge and a
// bar anchored to the top or bottom sits on that edge.
TEST_F(RectTransformTest, CanvasGrowsAlongTheLongSideToFillTheScreen)
{
    struct Case {
        const char* name;
        int width, height;
        // The scale is the smaller of width / 1080 and height / 1920, and the size is the screen
        // divided by it. For the tablet that is 1024 / 1920, about 0.533, which gives 768 / 0.533
        // = 1440 units across.
        Vec2 size; // canvas units
    };
    const Case cases[] = {
        {"9:16", 540, 960, {1080, 1920}},
        {"a tall phone", 390, 844, {1080, 844 * 1080.0f / 390}},
        {"a square window", 1080, 1080, {1920, 1920}},
        {"a tablet", 768, 1024, {768 * 1920.0f / 1024, 1920}},
    };
    // One canvas and its children go through all the shapes, so the test covers laying out
    // existing elements again, not just new ones.
    GameObject* canvas = MakeCanvas();
    auto* background = RectTransform::Of(*CreateUIObject("background", &canvas->transform()));
    background->Stretch();
    auto* topBar = RectTransform::Of(*CreateUIObject("top bar", &canvas->transform()));
    topBar->SetAnchors({0.5f, 1}, {0.5f, 1});
    topBar->SetPivot({0.5f, 1});
    topBar->SetSizeDelta({1080, 200});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::width = c.width;
        Screen::height = c.height;
        engine().Step(); // the canvas follows the screen's shape
        Vec2 size = Canvas::Size();
        EXPECT_NEAR(size.x, c.size.x, 1e-2);
        EXPECT_NEAR(size.y, c.size.y, 1e-2);
        Vec2 topLeft = Canvas::CanvasToScreen({0, size.y});
        Vec2 bottomRight = Canvas::CanvasToScreen({size.x, 0});
        EXPECT_NEAR(topLeft.x, 0, 1e-2);
        EXPECT_NEAR(topLeft.y, 0, 1e-2);
        EXPECT_NEAR(bottomRight.x, static_cast<float>(c.width), 1e-2);
        EXPECT_NEAR(bottomRight.y, static_cast<float>(c.height), 1e-2);
        // The way back: the middle of the screen's top edge is the middle of the canvas's top
        // edge.
        Vec2 back = Canvas::ScreenToCanvas({static_cast<float>(c.width) / 2, 0});
        EXPECT_NEAR(back.x, size.x / 2, 1e-2);
        EXPECT_NEAR(back.y, size.y, 1e-2);
        ExpectRect(CanvasRect(*background), {0, 0, size.x, size.y}, "background");
        // The bar keeps its width of 1080 and stays centred: on the square window's 1920 units it
        // starts at (1920 - 1080) / 2 = 420.
        ExpectRect(CanvasRect(*topBar), {(size.x - 1080) / 2, size.y - 200, 1080, 200}, "top bar");
    }
}

TEST_F(RectTransformTest, ScreenPointToLocalPointFollowsScaleAndRotation)
{
    Screen::width = 540;
    Screen::height = 960;
    GameObject* canvas = MakeCanvas();
    auto* r = RectTransform::Of(*CreateUIObject("card", &canvas->transform()));
    r->SetSizeDelta({200, 100});

    Vec2 local;
    // The card is centred at (540, 960), so this point is (50, 25) from its pivot. The half-size
    // screen makes sure the canvas scale is undone as well.
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*r, Canvas::CanvasToScreen({590, 985}), local));
    EXPECT_NEAR(local.x, 50, 1e-3);
    EXPECT_NEAR(local.y, 25, 1e-3);

    r->SetLocalEulerAngles({0, 0, 90});
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*r, Canvas::CanvasToScreen({540, 990}), local));
    // After a quarter turn the card's x axis points up the canvas, so a point 30 above the centre
    // is 30 along local x.
    EXPECT_NEAR(local.x, 30, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);

    // A zero scale can't be inverted. The call has to report failure and also overwrite the
    // output, which still holds the previous result.
    r->SetLocalScale({0, 0, 0});
    EXPECT_FALSE(RectTransform::ScreenPointToLocalPointInRectangle(*r, {10, 10}, local));
    EXPECT_EQ(local, (Vec2{0, 0}));
}
