#include "BoardFixture.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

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
        Input::Feed({type, {x, y}});
        Engine::Get().Step();
    }
};

} // namespace

TEST_F(DragTest, TheCameraNeverLeavesThePiecesRectangle)
{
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
    Engine::Get().Step();

    Vec3 before = board->cameraTrans->position();
    Pointer(PointerEvent::Type::Down, 540, 960);
    EXPECT_FALSE(board->draging);
    Pointer(PointerEvent::Type::Move, 2000, 960);
    Pointer(PointerEvent::Type::Up, 2000, 960);
    EXPECT_EQ(board->cameraTrans->position(), before);
}
