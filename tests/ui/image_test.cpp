/*
 * Draws images through the UI renderer into a recording device and checks the geometry that comes
 * out: covered area, vertex positions, texture coordinates, colours and the order of the draw
 * calls. Each test sets up the shared image or adds more elements, calls Draw and reads the
 * returned device. Positions are in screen pixels with y growing downwards, so the image's top
 * edge is at y 910. Quads list their top-left corner first and the bottom-right one at index 2.
 */
#include "UiFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIRenderer.h"

#include <algorithm>

using namespace tw;
using namespace tw::test;

namespace {

// A 200 x 100 image centred on the canvas: 440..640 x 910..1010 on the screen.
class ImageTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        canvas = MakeCanvas();
        image = MakeRect("bar", canvas, {540, 960}, {200, 100})->AddComponent<Image>();
    }

    // Every call starts with an empty device, so areas and draw calls never add up across draws.
    // The result owns its vertices but holds only raw texture pointers, so a test that compares a
    // texture has to keep it alive.
    FakeDevice Draw()
    {
        FakeDevice device;
        UIRenderer().Draw(device);
        return device;
    }

    // Flattens the vertices of all draw calls into one list, for checks that don't depend on how
    // the shape is split up.
    std::vector<Vec2> Points(const FakeDevice& device)
    {
        std::vector<Vec2> out;
        for (const auto& call : device.calls) {
            for (const auto& v : call.vertices) {
                out.push_back(v.position);
            }
        }
        return out;
    }

    GameObject* canvas = nullptr;
    Image* image = nullptr;
};

} // namespace

TEST_F(ImageTest, FilledImagesCoverTheirFractionOfTheRectangle)
{
    image->type = ImageType::Filled;
    struct Case {
        FillMethod method;
        float fill;
        double area;
    };
    // The full rectangle is 200 * 100 = 20000. The radial fill measures its angle as if the
    // rectangle were a square: an eighth is the triangle from the centre to the middle of the top
    // edge to the corner, 100 * 50 / 2 = 2500. A true 45 degrees would cover only 1250.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0},      {FillMethod::Horizontal, 0.5f, 10000},
        {FillMethod::Horizontal, 1, 20000},  {FillMethod::Radial360, 0, 0},
        {FillMethod::Radial360, 0.5f, 10000}, {FillMethod::Radial360, 1, 20000},
        {FillMethod::Radial360, 0.125f, 2500},
    };
    for (const auto& c : cases) {
        image->fillMethod = c.method;
        image->SetFillAmount(c.fill);
        EXPECT_NEAR(Draw().Area(), c.area, 1e-2) << static_cast<int>(c.method) << " at " << c.fill;
    }
}

TEST_F(ImageTest, HorizontalFillGrowsFromTheLeftAndRadialFillClockwiseFromTheTop)
{
    image->type = ImageType::Filled;
    image->SetFillAmount(0.5f);
    // No fill method has been set yet, so this half also relies on horizontal being the default.
    auto bar = Points(Draw());
    for (Vec2 p : bar) {
        EXPECT_GE(p.x, 440 - 1e-3);
        EXPECT_LE(p.x, 540 + 1e-3);
    }
    image->fillMethod = FillMethod::Radial360;
    auto ring = Points(Draw());
    for (Vec2 p : ring) {
        EXPECT_GE(p.x, 540 - 1e-3); // the right half: clockwise from twelve o'clock
    }
    image->SetFillAmount(0.125f);
    auto eighth = Points(Draw());
    EXPECT_TRUE(std::any_of(eighth.begin(), eighth.end(),
                            [](Vec2 p) { return std::abs(p.x - 640) < 1e-3 && std::abs(p.y - 910) < 1e-3; }))
        << "an eighth reaches the top-right corner";
}

TEST_F(ImageTest, FillUvsFollowTheShownPart)
{
    auto texture = std::make_shared<Texture>(64, 32);
    image->SetSprite(Sprite::Create(texture));
    image->type = ImageType::Filled;
    image->SetFillAmount(0.25f);
    auto device = Draw();
    ASSERT_EQ(device.calls.size(), 1u);
    EXPECT_EQ(device.calls[0].texture, texture.get());
    // Vertex 1 is on the right edge of the shown part. A quarter fill ends at u 0.25, so the
    // sprite is cut off rather than squeezed into the smaller quad.
    EXPECT_NEAR(device.calls[0].vertices[1].uv.x, 0.25f, 1e-6);
}

TEST_F(ImageTest, SlicedImagesKeepTheirBorders)
{
    auto texture = std::make_shared<Texture>(100, 100);
    image->SetSprite(Sprite::Create(texture));
    image->type = ImageType::Sliced;
    image->border = {20, 20, 20, 20};
    auto device = Draw();
    // One draw call for each piece of the 3 x 3 grid: columns of 20, 160 and 20, rows of 20, 60
    // and 20.
    ASSERT_EQ(device.calls.size(), 9u);
    // The top-left piece is 20 x 20 on screen and takes the sprite's top-left 20 %.
    const auto& corner = device.calls[0].vertices;
    EXPECT_NEAR(corner[2].position.x - corner[0].position.x, 20, 1e-3);
    EXPECT_NEAR(corner[2].position.y - corner[0].position.y, 20, 1e-3);
    EXPECT_NEAR(corner[2].uv.x, 0.2f, 1e-6);
    EXPECT_NEAR(corner[2].uv.y, 0.2f, 1e-6);
    EXPECT_NEAR(device.Area(), 20000, 1e-2);

    // A rectangle thinner than its borders shrinks them rather than folding over.
    RectTransform::Of(image->gameObject())->SetSizeDelta({30, 100});
    // The borders want 20 + 20 = 40 but only 30 is there. Area() adds absolute triangle areas, so
    // pieces that overlapped would push the sum above 30 * 100 = 3000.
    EXPECT_NEAR(Draw().Area(), 3000, 1e-2);
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteCentred)
{
    image->SetSprite(Sprite::Create(std::make_shared<Texture>(50, 50)));
    image->preserveAspect = true;
    auto device = Draw();
    ASSERT_EQ(device.calls.size(), 1u);
    // The square sprite is limited by the height of 100, so it covers 100 x 100 and its left edge
    // is at 540 - 50 = 490.
    EXPECT_NEAR(device.calls[0].vertices[0].position.x, 490, 1e-3);
    EXPECT_NEAR(device.Area(), 10000, 1e-2);
}

TEST_F(ImageTest, CanvasGroupAlphaMultipliesEverythingBelow)
{
    auto* group = canvas->AddComponent<CanvasGroup>();
    GameObject* panel = MakeRect("panel", canvas, {540, 960}, {100, 100});
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* inner = MakeRect("dot", panel, {50, 50}, {10, 10})->AddComponent<Image>();
    inner->SetColor(Color::White().WithAlpha(0.8f));
    group->SetAlpha(0.5f);
    auto device = Draw();
    ASSERT_EQ(device.calls.size(), 2u);
    EXPECT_FLOAT_EQ(device.calls[0].vertices[0].color.a, 0.5f);
    // The image's own alpha and both groups multiply: 0.8 * 0.5 * 0.5 = 0.2. The bar is only under
    // the canvas group and gets 0.5.
    EXPECT_FLOAT_EQ(device.calls[1].vertices[0].color.a, 0.2f);
    group->SetAlpha(0);
    // Fully transparent elements produce no draw calls at all.
    EXPECT_TRUE(Draw().calls.empty());
}

TEST_F(ImageTest, ParentsDrawBeforeChildrenAndCanvasesBySortOrder)
{
    GameObject* top = MakeCanvas("Top", 3);
    auto* onTop = MakeRect("onTop", top, {100, 100}, {10, 10})->AddComponent<Image>();
    // Made after onTop but expected before it, so creation order can't pass for the right order.
    // The colours tell the three calls apart.
    auto* child = MakeRect("child", &image->gameObject(), {10, 10}, {5, 5})->AddComponent<Image>();
    onTop->SetColor(Color::FromBytes(255, 0, 0));
    child->SetColor(Color::Black());
    auto device = Draw();
    ASSERT_EQ(device.calls.size(), 3u);
    EXPECT_EQ(device.calls[0].vertices[0].color, Color::White());
    EXPECT_EQ(device.calls[1].vertices[0].color, Color::Black());
    EXPECT_EQ(device.calls[2].vertices[0].color, Color::FromBytes(255, 0, 0));
}

TEST_F(ImageTest, ARawImageWindowPastTheEdgeWrapsTheTexture)
{
    image->SetEnabled(false);
    auto* raw = MakeRect("pattern", canvas, {540, 960}, {200, 100})->AddComponent<RawImage>();
    raw->SetTexture(std::make_shared<Texture>(8, 8));
    // The window runs from u 0.75 to 1.75 and crosses the texture's edge a quarter of the way
    // along. The rectangle is therefore split at 440 + 200 / 4 = 490, and the second piece starts
    // again at u 0.
    raw->uvRect = {0.75f, 0, 1, 1};
    auto device = Draw();
    ASSERT_EQ(device.calls.size(), 2u);
    EXPECT_NEAR(device.Area(), 20000, 1e-2);
    // The first quarter of the rectangle shows the texture's last quarter.
    EXPECT_NEAR(device.calls[0].vertices[0].uv.x, 0.75f, 1e-6);
    EXPECT_NEAR(device.calls[0].vertices[1].position.x, 490, 1e-3);
    EXPECT_NEAR(device.calls[1].vertices[0].uv.x, 0, 1e-6);
}
