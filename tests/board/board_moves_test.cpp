/*
 * Taps its way through one small level to check how a move is made of two taps: the first selects
 * a cell, the second either sends the screw to a hole or is ignored. The records change at the
 * second tap, while waitmoving and the selection are cleared only when the flight lands. The tests
 * therefore read colours and counts at once, but let the flight finish before they tap again.
 * MovesTest opens the same level afresh for each of them.
 */
#include "BoardFixture.h"

using namespace tw;
using namespace tw::test;

namespace {

class MovesTest : public BoardTest {
protected:
    // The count starts at 2, for the red and the blue screw. The blue hole at (3,0) is the right
    // home for the blue screw only, which makes it the wrong one to offer the red screw.
    void SetUp() override
    {
        BoardTest::SetUp();
        // Red screw in a blue hole, blue screw in a green hole, a free red and a free blue hole,
        // an ad hole.
        WriteLevel("normal_1", LevelJson(5, 1, {LayerJson({{0, 0, B, R}, {1, 0, G, B}, {2, 0, R, ""}, {3, 0, B, ""},
                                                          {4, 0, "", "", 1}, {0, 1, G, G}})}));
        Open(Config::GameModel::Normal, 1);
    }
};

} // namespace

TEST_F(MovesTest, LiftingAnotherScrewReplacesTheSelection)
{
    board->ClickItem(At(0, 0), false);
    EXPECT_EQ(board->cacheScrew, At(0, 0)->screwItem);
    board->ClickItem(At(1, 0), false);
    EXPECT_EQ(board->cacheScrew, At(1, 0)->screwItem);
    EXPECT_FALSE(board->waitmoving);
}

TEST_F(MovesTest, AHoleOfAnotherColourIgnoresTheLiftedScrew)
{
    board->ClickItem(At(0, 0), false); // red
    board->ClickItem(At(3, 0), false); // free blue hole
    EXPECT_EQ(board->cacheScrew, At(0, 0)->screwItem) << "the red screw stays lifted";
    EXPECT_FALSE(board->waitmoving);
    EXPECT_EQ(At(0, 0)->mapItem->key, R);
    EXPECT_TRUE(At(3, 0)->mapItem->key.empty());
}

TEST_F(MovesTest, AMatchMovesTheScrewAndCountsDownOnceTheFlightLands)
{
    // Taken as a baseline, so the test checks the step of one and not the level's total.
    const int before = board->needmatch;
    board->ClickItem(At(0, 0), false);
    board->ClickItem(At(2, 0), false);
    EXPECT_TRUE(board->waitmoving);
    EXPECT_EQ(At(2, 0)->mapItem->key, R);
    EXPECT_TRUE(At(0, 0)->mapItem->key.empty()) << "its old hole is free now";
    EXPECT_EQ(board->needmatch, before - 1);
    EXPECT_EQ(std::count(board->needDealLists.begin(), board->needDealLists.end(), "2_0"), 0);

    board->ClickItem(At(1, 0), false);
    EXPECT_NE(board->cacheScrew, At(1, 0)->screwItem) << "taps during a flight are ignored";

    // The flight lasts 0.4 s; the extra frame makes sure its end has been handled.
    Engine::Get().StepSeconds(0.4 + 1.0 / 60);
    EXPECT_FALSE(board->waitmoving);
    EXPECT_EQ(board->cacheScrew, nullptr);
    Engine::Get().StepSeconds(0.4); // the screw turns in
    EXPECT_FALSE(At(2, 0)->screwItem->canAction) << "a solved screw cannot be lifted";
    EXPECT_FALSE(At(2, 0)->screwItem->keyAnimSR->enabled()) << "nor shows a turning part";
}

TEST_F(MovesTest, AnOpenedAdHoleTakesAnyColourWithoutAMatch)
{
    // The ad hole comes up locked, so the test opens it directly on the record instead of going
    // through an ad.
    At(4, 0)->mapItem->locked = false;
    const int before = board->needmatch;
    board->ClickItem(At(0, 0), false);
    board->ClickItem(At(4, 0), false);
    Settle();
    EXPECT_EQ(At(4, 0)->mapItem->key, R);
    EXPECT_EQ(board->needmatch, before) << "parking a screw is not a match";

    // The parked screw can be lifted again, and only its landing in the red hole lowers the count.
    board->ClickItem(At(4, 0), false);
    board->ClickItem(At(2, 0), false);
    Settle();
    EXPECT_EQ(At(2, 0)->mapItem->key, R);
    EXPECT_EQ(board->needmatch, before - 1);
}

TEST_F(MovesTest, ALockedAdHoleTakesNothing)
{
    board->ClickItem(At(0, 0), false);
    board->ClickItem(At(4, 0), false);
    EXPECT_FALSE(board->waitmoving);
    EXPECT_TRUE(At(4, 0)->mapItem->key.empty());
}

// A tap on a free hole selects it although it holds no screw, and an open ad hole takes any
// colour. The drop must then carry the empty colour across and leave the ad hole's screw object
// switched off.
TEST_F(MovesTest, AnEmptySelectionDroppedIntoAnOpenAdHoleChangesNoColour)
{
    At(4, 0)->mapItem->locked = false;
    board->ClickItem(At(2, 0), false); // a free hole becomes the selection
    board->ClickItem(At(4, 0), false);
    Settle();
    EXPECT_TRUE(At(2, 0)->mapItem->key.empty());
    EXPECT_TRUE(At(4, 0)->mapItem->key.empty());
    EXPECT_FALSE(At(4, 0)->screwItem->keyTrans->gameObject().activeSelf()) << "no screw appears from nowhere";
}
