/*
 * Feeds pointer events to the board and checks how far its camera follows. DragTest adds a real
 * camera under the board's cameraTrans and opens a level whose pieces span x 0 to 6 and y 0 to 4,
 * with the camera starting on the free hole at (6, 4). The tests cover the limits of that
 * rectangle, presses caught by the interface, and the board point staying under the finger.
 */
#include "BoardFixture.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <vector>

using namespace tw;
using namespace tw::test;

namespace {

// Dragging the pointer moves the camera over the board, within the pieces' rectangle.
class DragTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        Screen::width = 1080;
        Screen::height = 1920;
        Input::Reset();
        Input::Install();
        // As a child of cameraTrans the camera follows each drag. Size 17 shows 34 units over 1920
        // pixels, about 56.5 pixels a unit.
        auto* cameraObject = GameObject::Create("camera", board->cameraTrans);
        cameraObject->transform().SetLocalPosition({0, 0, -10});
        cameraObject->AddComponent<Camera>()->orthographicSize = 17;
        WriteLevel("normal_1", LevelJson(4, 3, {LayerJson({{0, 0, B, R}, {3, 2, R, ""}, {1, 1, G, G}})}));
        Open(Config::GameModel::Normal, 1);
    }
    void TearDown() override
    {
        Input::Reset();
        Screen::width = 540;
        Screen::height = 960;
        BoardTest::TearDown();
    }
    void Pointer(PointerEvent::Type type, float x, float y)
    {
        // One event per frame, so press, move and release are handled in separate steps.
        Input::Feed({type, {x, y}});
        Engine::Get().Step();
    }
};

} // namespace

TEST_F(DragTest, TheCameraNeverLeavesThePiecesRectangle)
{
    // 5000 pixels are about 88 units, far beyond either limit. The cases run on from one another:
    // the third starts at y 4 already, so dragging down leaves the camera where it is.
    ASSERT_EQ(board->movex, (Vec2{0, 6}));
    ASSERT_EQ(board->movey, (Vec2{0, 4}));
    struct Case {
        float dx, dy;
        Vec3 expected;
    };
    // A drag to the right pulls the board right (the camera goes left), and so on.
    for (Case c : {Case{5000, 0, {0, 4, 0}}, Case{-5000, 0, {6, 4, 0}}, Case{0, 5000, {6, 4, 0}},
                   Case{0, -5000, {6, 0, 0}}}) {
        Pointer(PointerEvent::Type::Down, 540, 960);
        Pointer(PointerEvent::Type::Move, 540 + c.dx, 960 + c.dy);
        Pointer(PointerEvent::Type::Up, 540 + c.dx, 960 + c.dy);
        EXPECT_EQ(board->cameraTrans->position(), c.expected) << c.dx << "," << c.dy;
    }
}

TEST_F(DragTest, APressThatStartsOnTheInterfaceDragsNothing)
{
    GameObject* canvas = CreateUIObject("Canvas", nullptr);
    canvas->AddComponent<Canvas>();
    GameObject* bar = CreateUIObject("bar", &canvas->transform());
    RectTransform::Of(*bar)->Stretch();
    bar->AddComponent<Image>();
    // Gives the new bar a frame before the press. If the press did reach the board, the 1460
    // pixels that follow, about 26 units, would carry the camera from x 6 to 0.
    Engine::Get().Step();

    Vec3 before = board->cameraTrans->position();
    Pointer(PointerEvent::Type::Down, 540, 960);
    EXPECT_FALSE(board->draging);
    Pointer(PointerEvent::Type::Move, 2000, 960);
    Pointer(PointerEvent::Type::Up, 2000, 960);
    EXPECT_EQ(board->cameraTrans->position(), before);
}

TEST_F(DragTest, TheBoardPointUnderTheFingerStaysUnderItAtAnyFrameRate)
{
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    // Slow, steady and uneven frames; each carries a few pointer moves or one long one.
    struct Case {
        const char* name;
        std::vector<double> frameTimes;
        float step;
    };
    for (const Case& c : {Case{"240 fps", {1 / 240.0}, 4}, Case{"30 fps", {1 / 30.0}, 12},
                          Case{"a stalled frame", {1 / 60.0, 0.25, 1 / 60.0}, 25},
                          Case{"uneven", {1 / 144.0, 1 / 20.0, 1 / 90.0, 0.1}, 9}}) {
        board->cameraTrans->SetPosition({6, 4, 0});
        Engine::Get().Step();
        Vec2 at{540, 960};
        Pointer(PointerEvent::Type::Down, at.x, at.y);
        // The depth of 10 is the distance from the camera to the board's plane at z 0.
        const Vec3 grabbed = camera->ScreenToWorldPoint({at.x, at.y, 10});
        // Right and up: the camera goes left and down, away from its corner.
        for (int i = 0; i < 12; ++i) {
            // The longest run is 12 moves of 25 pixels: 300 across, or 5.3 units, and 180 up, or
            // 3.2. From (6, 4) that stays inside the limits, where the camera would stop and the
            // point would slip from the finger.
            at = at + Vec2{c.step, -c.step * 0.6f};
            Input::Feed({PointerEvent::Type::Move, at});
            Engine::Get().Step(c.frameTimes[i % c.frameTimes.size()]);
            Vec3 under = camera->ScreenToWorldPoint({at.x, at.y, 10});
            ASSERT_NEAR(under.x, grabbed.x, 1e-3) << c.name << ", move " << i;
            ASSERT_NEAR(under.y, grabbed.y, 1e-3) << c.name << ", move " << i;
        }
        Pointer(PointerEvent::Type::Up, at.x, at.y);
    }
}

TEST_F(DragTest, AMoveThatArrivesWithThePressIsPartOfTheDrag)
{
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    board->cameraTrans->SetPosition({6, 4, 0});
    Engine::Get().Step();
    const Vec3 grabbed = camera->ScreenToWorldPoint({540, 960, 10});
    Input::Feed({PointerEvent::Type::Down, {540, 960}});
    Input::Feed({PointerEvent::Type::Move, {640, 900}});
    // A single step handles both events, so the grabbed point must be taken from the press and not
    // from where the pointer ended.
    Engine::Get().Step();
    Vec3 under = camera->ScreenToWorldPoint({640, 900, 10});
    EXPECT_NEAR(under.x, grabbed.x, 1e-3);
    EXPECT_NEAR(under.y, grabbed.y, 1e-3);
}
