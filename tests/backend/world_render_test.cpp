/*
 * Builds small scenes of sprites and particles and checks what WorldRenderer makes of them, either
 * as pixels of the finished frame or as the quads it lists in lastQuads. The fixture's camera puts
 * the world origin at screen pixel (270, 480), with y up in the world and down on the screen, so
 * expected places can be worked out by hand. Render must come before either kind of check. A last
 * test looks at the generated shape textures without a scene.
 */
#include "HeadlessFixture.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/ParticleBurst.h"
#include "engine/gfx/ShapeSprites.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/WorldRenderer.h"

namespace tw {
namespace {

using test::Rgba;

// A camera showing 100 screen pixels per world unit, centred on the world origin.
class WorldRenderTest : public test::HeadlessTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, since the camera is an object in the engine.
        HeadlessTest::SetUp();
        MakeCamera();
    }

    void MakeCamera()
    {
        auto* cameraObject = GameObject::Create("Camera");
        // The camera looks towards larger z from here, so of two sprites the one with the smaller
        // z is nearer.
        cameraObject->transform().SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Camera>();
        // This is half the visible height: 9.6 units at 100 pixels each make 960 rows, with the
        // origin at row 480.
        camera->orthographicSize = 4.8f;
    }

    SpriteRenderer* Square(const char* name, Color color, Vec3 position, int order = 0, Transform* parent = nullptr)
    {
        auto* object = GameObject::Create(name, parent);
        object->transform().SetPosition(position);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        // 100 texels at 100 per unit make a square one unit wide, or 100 pixels, with its pivot in
        // the middle.
        renderer->SetSprite(Sprite::Create(white, 0.5f, 0.5f, 100));
        renderer->SetColor(color);
        renderer->sortingOrder = order;
        return renderer;
    }

    void Render()
    {
        device().BeginFrame(Color::Black());
        world.Draw(device());
        device().EndFrame();
    }

    // Shared by all the squares of a test, so they differ by colour, place and order but not by
    // texture.
    std::shared_ptr<Texture> white = [] {
        auto t = std::make_shared<Texture>(100, 100, FilterMode::Point);
        t->Fill(Color::White());
        return t;
    }();
    Camera* camera = nullptr;
    WorldRenderer world;
};

constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};
constexpr Rgba RedPixel{255, 0, 0, 255};
constexpr Rgba BluePixel{0, 0, 255, 255};

TEST_F(WorldRenderTest, NearerSpritesCoverFurtherOnesWhateverTheirOrderOfCreation)
{
    struct Case {
        float redZ, blueZ;
        int redOrder, blueOrder;
        Rgba seen;
    };
    // Depth is compared first, then sorting order, then place in the hierarchy; each case leaves
    // one of them to decide.
    const Case cases[] = {
        {1, 0, 0, 0, BluePixel},   // blue nearer, created later
        {0, 1, 0, 0, RedPixel},    // red nearer, created first
        {0, 1, 0, 50, RedPixel},   // depth beats sorting order
        {0, 0, 5, 0, RedPixel},    // equal depth: higher order on top
        {0, 0, 0, 0, BluePixel},   // equal depth and order: later in the hierarchy on top
        {-2, -1, 0, 0, RedPixel},  // in front of the origin too
    };
    for (const Case& c : cases) {
        Engine::Get().Reset();
        // Reset drops the camera with the other objects, so each case needs a new one, and the
        // pointer to it is replaced.
        MakeCamera();
        Square("red", Red, {0, 0, c.redZ}, c.redOrder);
        // 0.2 units are 20 pixels: red covers columns 220 to 319 and blue 240 to 339. Column 280
        // lies in both, column 225 in red alone.
        Square("blue", Blue, {0.2f, 0, c.blueZ}, c.blueOrder);
        Render();
        EXPECT_EQ(PixelAt(280, 480), c.seen) << "red z " << c.redZ << " blue z " << c.blueZ;
        // Where only red lies it shows either way.
        EXPECT_EQ(PixelAt(225, 480), RedPixel);
    }
}

TEST_F(WorldRenderTest, HiddenObjectsAndDisabledRenderersAreNotDrawn)
{
    auto* hiddenParent = GameObject::Create("parent");
    Square("child", Red, {0, 0, 0}, 0, &hiddenParent->transform());
    // The child itself stays active; it must vanish because its parent is hidden.
    hiddenParent->SetActive(false);
    Square("disabled", Blue, {0, 0, 0})->SetEnabled(false);
    Square("clear", Red.WithAlpha(0), {0, 0, 0});
    Render();
    EXPECT_EQ(PixelAt(270, 480), (Rgba{0, 0, 0, 255}));
    // A black pixel would not be enough, as the sprite with alpha 0 leaves none behind either way.
    // It must not become a quad at all.
    EXPECT_TRUE(world.lastQuads().empty());
}

TEST_F(WorldRenderTest, SpritePlacementFollowsPivotScaleRotationAndCamera)
{
    // 100 x 50 texture pixels at 100 per unit: 1 x 0.5 world units, 100 x 50 screen pixels.
    auto texture = std::make_shared<Texture>(100, 50);
    auto* object = GameObject::Create("s");
    auto* renderer = object->AddComponent<SpriteRenderer>();
    // A pivot of 0, 0 is the bottom left corner, so the picture extends up and to the right from
    // the object's position.
    renderer->SetSprite(Sprite::Create(texture, 0, 0, 100));

    struct Case {
        // In the second case the pivot is at 270 + 100 = 370 and 480 + 100 = 580. Doubled across,
        // the picture is 200 by 50, so it reaches from (370, 530) to (570, 580). Moving the camera
        // by (1, 1) instead shifts it the other way, to a pivot at (170, 580).
        Vec3 position, euler, scale, cameraAt;
        Vec2 topLeft, bottomRight;
    };
    const Case cases[] = {
        {{0, 0, 0}, {}, {1, 1, 1}, {0, 0, -10}, {270, 430}, {370, 480}},
        {{1, -1, 0}, {}, {2, 1, 1}, {0, 0, -10}, {370, 530}, {570, 580}},
        {{0, 0, 0}, {}, {1, 1, 1}, {1, 1, -10}, {170, 530}, {270, 580}},
        // A quarter turn anticlockwise stands the rectangle up to the left of the pivot.
        {{0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {0, 0, -10}, {220, 480}, {270, 380}},
    };
    for (const Case& c : cases) {
        object->transform().SetLocalPosition(c.position);
        object->transform().SetLocalEulerAngles(c.euler);
        object->transform().SetLocalScale(c.scale);
        camera->transform().SetPosition(c.cameraAt);
        Render();
        ASSERT_EQ(world.lastQuads().size(), 1u);
        const WorldQuad& q = world.lastQuads()[0];
        // Corners belong to the picture, not the screen: after the quarter turn its top left is at
        // (220, 480), below its bottom right at (270, 380).
        EXPECT_NEAR(q.corners[0].x, c.topLeft.x, 1e-3);
        EXPECT_NEAR(q.corners[0].y, c.topLeft.y, 1e-3);
        EXPECT_NEAR(q.corners[2].x, c.bottomRight.x, 1e-3);
        EXPECT_NEAR(q.corners[2].y, c.bottomRight.y, 1e-3);
    }
}

TEST_F(WorldRenderTest, SubRectangleOfATextureMapsToTheRightRows)
{
    // Bottom half red, top half blue; a sprite over the top half shows blue only.
    auto texture = std::make_shared<Texture>(4, 4, FilterMode::Point);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            texture->SetPixel(x, y, y < 2 ? Red : Blue);
        }
    }
    auto sprite = Sprite::Create(texture, 0.5f, 0.5f, 2); // 2 x 1 world units
    // Rows count from the bottom, so starting at row 2 with a height of 2 takes the blue half.
    sprite->y = 2;
    sprite->height = 2;
    auto* object = GameObject::Create("s");
    object->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    Render();
    // The sprite is 100 pixels high about row 480, from 430 to 529. Both tested rows inside must
    // be blue, so no red row has slipped in, and 60 below the centre is already outside.
    EXPECT_EQ(PixelAt(270, 480 - 40), BluePixel);
    EXPECT_EQ(PixelAt(270, 480 + 40), BluePixel);
    EXPECT_EQ(PixelAt(270, 480 + 60), (Rgba{0, 0, 0, 255}));
}

TEST_F(WorldRenderTest, ParticleBurstSpraysAndDiesOut)
{
    auto* object = GameObject::Create("sparks");
    auto* burst = object->AddComponent<ParticleBurst>();
    burst->settings.count = 10;
    burst->settings.lifetime = 0.5f;
    burst->settings.color = Red;
    burst->Play();
    // All the particles exist as soon as Play returns, before the engine has stepped.
    EXPECT_EQ(burst->particleCount(), 10u);

    Engine::Get().StepFrames(10);
    Render();
    ASSERT_EQ(world.lastQuads().size(), 10u);
    for (const WorldQuad& q : world.lastQuads()) {
        EXPECT_LT(q.color.a, 1.0f); // fading
        EXPECT_GT(q.color.a, 0.0f);
    }
    // The ten frames above count too: 0.4 seconds alone would fall short of the lifetime of 0.5.
    Engine::Get().StepSeconds(0.4);
    EXPECT_FALSE(burst->isPlaying());
    Render();
    EXPECT_TRUE(world.lastQuads().empty());
}

TEST(ShapeSpritesTest, EdgesAreSmoothAndResultsCached)
{
    auto circle = ShapeSprites::Circle(64);
    // The pointers are compared, so the second call must hand back the same sprite and not an
    // equal one.
    EXPECT_EQ(circle, ShapeSprites::Circle(64));
    const Texture& t = *circle->texture;
    EXPECT_EQ(t.GetPixel(32, 32).a, 1.0f);
    EXPECT_EQ(t.GetPixel(0, 0).a, 0.0f);
    // Smooth: many rim pixels partly covered, and the ink adds up to the disc's area.
    int partial = 0;
    float area = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            float a = t.GetPixel(x, y).a;
            partial += a > 0.05f && a < 0.95f;
            // Alpha is summed as coverage, so a half covered pixel counts as half. For a radius of
            // 32 the sum should be near 3217, within one percent.
            area += a;
        }
    }
    EXPECT_GT(partial, 60);
    EXPECT_NEAR(area, math::Pi * 32 * 32, 0.01f * math::Pi * 32 * 32);

    // The ring runs from radius 20 to 32 about (32, 32), so a point 26 to the right lies midway in
    // the band.
    auto ring = ShapeSprites::Ring(32, 20);
    EXPECT_EQ(ring->texture->GetPixel(32, 32).a, 0.0f); // the hole
    EXPECT_EQ(ring->texture->GetPixel(32 + 26, 32).a, 1.0f);
    // A radius of 20 rounds the bottom edge up to column 20 and from column 80, so column 50 is on
    // the straight part.
    auto rect = ShapeSprites::RoundedRect(100, 60, 20);
    EXPECT_EQ(rect->texture->GetPixel(0, 0).a, 0.0f);  // a rounded corner
    EXPECT_EQ(rect->texture->GetPixel(50, 0).a, 1.0f); // a straight edge
}

} // namespace
} // namespace tw
