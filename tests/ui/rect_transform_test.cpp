#include "UiFixture.h"

#include <tuple>

using namespace tw;
using namespace tw::test;

namespace {

struct Placement {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected; // in canvas units: x, y of the bottom-left corner, width, height
};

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

    ExpectRect(CanvasRect(*corner), {540 + 300 - 60, 960 + 100 - 60, 50, 50}, "corner");
    ExpectRect(CanvasRect(*fill), {240, 860, 600, 200}, "fill");
    EXPECT_EQ(corner->anchoredPosition(), (Vec2{-10, -10}));
}

TEST_F(RectTransformTest, CanvasFitsTheScreenAndIsCentredOnTheLongerSide)
{
    Screen::width = 1080;
    Screen::height = 1080; // wider than the portrait canvas: bars left and right
    float s = 1080.0f / 1920.0f;
    EXPECT_FLOAT_EQ(Canvas::ScaleFactor(), s);
    Vec2 topLeft = Canvas::CanvasToScreen({0, 1920});
    Vec2 bottomRight = Canvas::CanvasToScreen({1080, 0});
    EXPECT_NEAR(topLeft.x, (1080 - 1080 * s) / 2, 1e-3);
    EXPECT_NEAR(topLeft.y, 0, 1e-3);
    EXPECT_NEAR(bottomRight.x, 1080 - (1080 - 1080 * s) / 2, 1e-3);
    EXPECT_NEAR(bottomRight.y, 1080, 1e-3);
    Vec2 back = Canvas::ScreenToCanvas({540, 270});
    EXPECT_NEAR(back.x, 540, 1e-3);
    EXPECT_NEAR(back.y, 1920 - 270 / s, 1e-2);
}

TEST_F(RectTransformTest, ScreenPointToLocalPointFollowsScaleAndRotation)
{
    Screen::width = 540;
    Screen::height = 960;
    GameObject* canvas = MakeCanvas();
    auto* r = RectTransform::Of(*CreateUIObject("card", &canvas->transform()));
    r->SetSizeDelta({200, 100});

    Vec2 local;
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*r, Canvas::CanvasToScreen({590, 985}), local));
    EXPECT_NEAR(local.x, 50, 1e-3);
    EXPECT_NEAR(local.y, 25, 1e-3);

    r->SetLocalEulerAngles({0, 0, 90});
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*r, Canvas::CanvasToScreen({540, 990}), local));
    EXPECT_NEAR(local.x, 30, 1e-3);
    EXPECT_NEAR(local.y, 0, 1e-3);

    r->SetLocalScale({0, 0, 0});
    EXPECT_FALSE(RectTransform::ScreenPointToLocalPointInRectangle(*r, {10, 10}, local));
    EXPECT_EQ(local, (Vec2{0, 0}));
}
