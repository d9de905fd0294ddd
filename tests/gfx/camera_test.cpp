/*
 * Checks the conversion between world points and screen pixels in both directions, and which
 * camera counts as the main one. The tests share one orthographic camera on a 540 x 960 screen,
 * set up by the fixture.
 */
#include "tests/core/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"

namespace tw {
namespace {

class CameraTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Screen::width = 540;
        Screen::height = 960;
        auto* object = GameObject::Create("Camera");
        object->transform().SetPosition({1, 2, -10});
        camera = object->AddComponent<Camera>();
        camera->orthographicSize = 5; // 960 / 10 = 96 pixels per unit
    }
    Camera* camera = nullptr;
};

TEST_F(CameraTest, WorldPointsLandOnScreenPixelsWithYDown)
{
    struct Case {
        Vec3 world, screen;
    };
    // The camera's own x and y land at the centre, (270, 480). One unit to the right adds 96
    // pixels, giving 366, and z is the distance from the camera at -10. In the last case 270 / 96
    // = 2.8125 units left and 5 up reach the top left corner.
    const Case cases[] = {
        {{1, 2, 0}, {270, 480, 10}},
        {{2, 2, 0}, {366, 480, 10}},
        {{1, 3, 5}, {270, 384, 15}}, // up in the world is up the screen
        {{1 - 2.8125f, 2 + 5, 0}, {0, 0, 10}},
    };
    for (const Case& c : cases) {
        Vec3 s = camera->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3);
        EXPECT_NEAR(s.z, c.screen.z, 1e-3);
        Vec3 back = camera->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, c.world.x, 1e-4);
        EXPECT_NEAR(back.y, c.world.y, 1e-4);
        EXPECT_NEAR(back.z, c.world.z, 1e-4);
    }
}

TEST_F(CameraTest, MainIsTheFirstEnabledCamera)
{
    auto* second = GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    camera->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), second);
    // Takes effect within the call, and the first camera is still inactive, so none is left.
    GameObject::DestroyImmediate(&second->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

} // namespace
} // namespace tw
