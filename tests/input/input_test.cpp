/*
 * Follows pointer input from fed events to taps on world objects. Events are fed first,
 * engine().Step() then advances a frame, and the tests read the Input queries or the log that a
 * target's listeners wrote. The world tests need a camera of known scale to turn world points into
 * pixels. Several also place UI over a target, because UI can keep a press or a click from
 * reaching it.
 */
#include "tests/ui/UiFixture.h"

#include "engine/gfx/Camera.h"
#include "engine/input/TapTarget.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

using namespace tw;
using namespace tw::test;

namespace {

// A camera showing 10 world units across the 1920-pixel height: 96 pixels per unit, with
// the world origin at the centre of the screen.
class TapTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        GameObject* eye = GameObject::Create("Main Camera");
        // Targets in these tests sit at z from -1 to 3, so a camera at -10 has them all in front
        // of it. orthographicSize is half the visible height, hence 5 for 10 units.
        eye->transform().SetLocalPosition({0, 0, -10});
        eye->AddComponent<Camera>()->orthographicSize = 5;
    }

    static Vec2 WorldToScreen(Vec3 world)
    {
        Vec3 s = Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    struct Recorded {
        std::string log;
        std::vector<TapInfo> clicks;
    };

    // The listeners keep a reference to into, so the record must outlive any step that can fire
    // them. Several targets may share one record. Each entry ends in a space, so a full tap reads
    // "down up click ".
    TapTarget* MakeTarget(const std::string& name, Vec3 at, Recorded& into)
    {
        GameObject* o = GameObject::Create(name);
        o->transform().SetLocalPosition(at);
        auto* t = o->AddComponent<TapTarget>();
        t->radius = 0.5f;
        t->onDown.AddListener([&into](const TapInfo&) { into.log += "down "; });
        t->onUp.AddListener([&into](const TapInfo&) { into.log += "up "; });
        t->onClick.AddListener([&into](const TapInfo& info) {
            into.log += "click ";
            into.clicks.push_back(info);
        });
        return t;
    }
};

} // namespace

TEST_F(UiTest, APressAndReleaseInOneFrameShowInTwoFrames)
{
    // All three events arrive before the first step, yet the release is held for the second, so a
    // press shorter than a frame is still seen. The move is applied in the press frame and leaves
    // pressPosition at (100, 200).
    Press({100, 200});
    Input::Feed({PointerEvent::Type::Move, {110, 205}, true});
    Release({120, 210});
    engine().Step();
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_FALSE(Input::GetPointerUp());
    EXPECT_EQ(Input::pressPosition(), (Vec2{100, 200}));
    EXPECT_EQ(Input::pointerPosition(), (Vec2{110, 205}));
    engine().Step();
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_EQ(Input::pointerPosition(), (Vec2{120, 210}));
    engine().Step();
    EXPECT_FALSE(Input::GetPointerUp());
}

TEST_F(UiTest, PointerStateHoldsForTheWholeFrameAndIgnoresRepeatedPresses)
{
    Press({10, 10});
    engine().Step();
    Press({20, 20}); // a second finger, or a mouse button while touching: the pointer is already down
    engine().Step();
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_EQ(Input::pressPosition(), (Vec2{10, 10}));
    Release({30, 30});
    Release({40, 40});
    // Two steps are needed: the first may show the pointer going up, the second must not. A second
    // release that counted would show up here.
    engine().StepFrames(2);
    EXPECT_FALSE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
}

TEST_F(TapTest, TapsReportPressAndReleasePositionsForTheGamesThreshold)
{
    Recorded piece;
    MakeTarget("piece", {0, 0, 0}, piece);
    Vec2 at = WorldToScreen({0, 0, 0});
    Press(at);
    engine().Step();
    // At 96 pixels per unit the radius of 0.5 is 48 pixels, so a release 7 pixels away is still on
    // the piece. The target clicks and passes on both positions, leaving the distance check to the
    // listener.
    Release(at + Vec2{7, 0});
    engine().Step();
    EXPECT_EQ(piece.log, "down up click ");
    ASSERT_EQ(piece.clicks.size(), 1u);
    EXPECT_EQ(piece.clicks[0].pressPosition, at);
    EXPECT_EQ(piece.clicks[0].position, (at + Vec2{7, 0}));
}

TEST_F(TapTest, ReleasingOffThePressedTargetIsNoClick)
{
    Recorded a, b;
    MakeTarget("a", {0, 0, 0}, a);
    MakeTarget("b", {2, 0, 0}, b);
    Press(WorldToScreen({0, 0, 0}));
    engine().Step();
    Release(WorldToScreen({2, 0, 0}));
    engine().Step();
    // The pressed target still hears the release 192 pixels away, so a down is not left without
    // its up. b stays silent because the press did not start on it.
    EXPECT_EQ(a.log, "down up ");
    EXPECT_EQ(b.log, "");
}

TEST_F(TapTest, APressOnTheUIReachesNoWorldTargetButEmptyUISpaceDoes)
{
    Recorded piece;
    MakeTarget("piece", {0, 0, 0}, piece);
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeRect("panel", canvas, {540, 960}, {300, 300});
    panel->AddComponent<Image>();
    MakeRect("frame", canvas, {540, 960}, {1080, 1920}); // a container with no graphic
    Vec2 at = WorldToScreen({0, 0, 0});

    Tap(at);
    EXPECT_EQ(piece.log, "");

    // With the panel hidden, only the frame lies over the target. It has no Image to catch the
    // tap, so the piece receives it.
    panel->SetActive(false);
    Tap(at);
    EXPECT_EQ(piece.log, "down up click ");
}

TEST_F(TapTest, AReleaseOverUIThatAppearedMeanwhileIsNoClick)
{
    Recorded piece;
    MakeTarget("piece", {0, 0, 0}, piece);
    GameObject* canvas = MakeCanvas();
    GameObject* dialog = MakeRect("dialog", canvas, {540, 960}, {1080, 1920});
    dialog->AddComponent<Image>();
    dialog->SetActive(false);
    Vec2 at = WorldToScreen({0, 0, 0});
    Press(at);
    engine().Step();
    // The dialog appears after the down was delivered, so the piece still gets its up but the
    // click is withheld.
    dialog->SetActive(true);
    Release(at);
    engine().Step();
    EXPECT_EQ(piece.log, "down up ");
}

TEST_F(TapTest, TheNearestOfOverlappingTargetsWins)
{
    Recorded back, front;
    MakeTarget("back", {0, 0, 0}, back);
    MakeTarget("front", {0.2f, 0, -1}, front);
    // This target shares back's record, so one empty log proves that both stayed silent. The tap
    // at x 0.1 is within 0.5 of all three centres, and front wins as the closest to the camera.
    MakeTarget("further", {-0.2f, 0, 3}, back);
    Tap(WorldToScreen({0.1f, 0, 0}));
    EXPECT_EQ(front.log, "down up click ");
    EXPECT_EQ(back.log, "");
}

TEST_F(TapTest, BoxShapesFollowTheirTransform)
{
    Recorded card;
    TapTarget* t = MakeTarget("card", {0, 0, 0}, card);
    t->box = true;
    t->size = {2, 1};
    // The box reaches 2 units to each side and 1 up and down, so 1.9 and 0.9 are inside while 2.1
    // and 1.1 are outside.
    t->transform().SetLocalScale({2, 2, 1}); // now 4 x 2 world units
    EXPECT_TRUE(t->Contains({1.9f, 0.9f, 0}));
    EXPECT_FALSE(t->Contains({2.1f, 0, 0}));
    EXPECT_FALSE(t->Contains({0, 1.1f, 0}));
}
