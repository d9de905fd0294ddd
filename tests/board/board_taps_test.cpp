#include "BoardFixture.h"

#include "engine/gfx/Screen.h"
#include "engine/input/Input.h"

using namespace tw;
using namespace tw::test;

namespace {

// Player taps: the board compares the pointer with where it was pressed (cachepos).
class TapsTest : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        Input::Reset();
        WriteLevel("normal_1", LevelJson(4, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}, {2, 0, R, B}, {3, 0, B, ""}})}));
        Open(Config::GameModel::Normal, 1);
    }
    void TearDown() override
    {
        Input::Reset();
        BoardTest::TearDown();
    }
    // Pressed at (100, 100), released `slop` pixels away, then the tap reaches the board.
    void Tap(MapBlocks* block, float slop = 0)
    {
        board->cachepos = {100, 100, 0};
        Input::Feed({PointerEvent::Type::Move, {100 + slop, 100}});
        Input::BeginFrame();
        board->ClickItem(block, true);
    }
};

} // namespace

// A fingertip trembles by a few CSS pixels; on a dense screen each is two or three of the
// game's pixels, so the slop is counted in points, not pixels.
TEST_F(TapsTest, AReleaseWithinEightPointsIsATapAndFurtherIsADrag)
{
    struct Case {
        float pixelsPerPoint, moved;
        bool tap;
    };
    const Case cases[] = {
        {1, 6, true}, {1, 8, true}, {1, 9, false}, {3, 8, true}, {3, 24, true}, {3, 25, false},
    };
    for (const Case& c : cases) {
        Screen::pixelsPerPoint = c.pixelsPerPoint;
        Tap(At(0, 0), c.moved);
        EXPECT_EQ(board->cacheScrew != nullptr, c.tap) << c.moved << " pixels at " << c.pixelsPerPoint << "x";
        if (board->cacheScrew) {
            Tap(At(0, 0)); // put back down for the next case
            Settle();
        }
    }
}

TEST_F(TapsTest, TappingTheLiftedScrewAgainPutsItBack)
{
    Tap(At(0, 0));
    Engine::Get().StepSeconds(0.4);
    EXPECT_FLOAT_EQ(At(0, 0)->screwItem->keyTrans->localPosition().y, 1.5f);
    Tap(At(0, 0));
    EXPECT_EQ(board->cacheScrew, nullptr);
    Engine::Get().StepSeconds(0.4);
    EXPECT_FLOAT_EQ(At(0, 0)->screwItem->keyTrans->localPosition().y, 0.0f);
}

TEST_F(TapsTest, TheFiftiethScrewPlacedByHandPaysTenCoinsOnce)
{
    board->clickCount = 48;
    Tap(At(0, 0));
    Tap(At(1, 0)); // 49th
    Settle();
    EXPECT_EQ(DataCenter::instance->coin, 0);
    Tap(At(2, 0));
    Tap(At(3, 0)); // 50th
    EXPECT_EQ(DataCenter::instance->coin, 10);
    EXPECT_EQ(board->clickCount, 0);
}

TEST_F(TapsTest, MovesMadeByAidsDoNotCount)
{
    board->clickCount = 49;
    Move(0, 0, 1, 0);
    EXPECT_EQ(board->clickCount, 49);
    EXPECT_EQ(DataCenter::instance->coin, 0);
}

// A free hole tapped first is picked up with nothing in it; dropping that "nothing" into an
// opened ad hole used to fly a blank screw and count a hand-placed screw, so the coin reward
// could be farmed without moving one.
TEST_F(TapsTest, AnEmptyHoleDroppedIntoAnOpenAdHoleFliesNothingAndIsNotCounted)
{
    WriteLevel("normal_2", LevelJson(3, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}, {2, 0, "", "", 1}})}));
    Open(Config::GameModel::Normal, 2);
    At(2, 0)->mapItem->locked = false;
    board->clickCount = 49;
    for (int i = 0; i < 3; ++i) {
        Tap(At(1, 0));
        Tap(At(2, 0));
        EXPECT_FALSE(board->waitmoving) << "nothing is in flight";
        EXPECT_EQ(board->cacheScrew, nullptr);
        Settle();
    }
    EXPECT_EQ(board->clickCount, 49);
    EXPECT_EQ(DataCenter::instance->coin, 0);
    EXPECT_TRUE(At(2, 0)->mapItem->key.empty());

    Tap(At(0, 0)); // a real screw parked in the ad hole still counts
    Tap(At(2, 0));
    EXPECT_TRUE(board->waitmoving);
    EXPECT_EQ(DataCenter::instance->coin, 10);
}

TEST_F(TapsTest, AWrongHoleShakesAndTheScrewStaysLifted)
{
    Tap(At(0, 0)); // the red screw
    Engine::Get().StepSeconds(0.4);
    Transform& hole = At(3, 0)->screwItem->holeSR->transform();
    Tap(At(3, 0)); // a blue hole
    EXPECT_EQ(board->cacheScrew, At(0, 0)->screwItem) << "still lifted";
    Engine::Get().StepSeconds(0.1);
    EXPECT_NE(hole.localPosition().x, 0) << "the hole shakes";
    Engine::Get().StepSeconds(0.3);
    EXPECT_FLOAT_EQ(hole.localPosition().x, 0) << "and comes to rest where it was";
    EXPECT_EQ(At(3, 0)->mapItem->key, "");
    EXPECT_FLOAT_EQ(At(0, 0)->screwItem->keyTrans->localPosition().y, 1.5f);
}
