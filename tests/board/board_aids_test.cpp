/*
 * Runs the board's aids (swap, exchange, automatic move, hint and revive) on tiny levels and
 * checks which screws, holes and flags change. Each test writes a one-layer level, opens it
 * through BoardTest, calls the aid and steps the engine where camera moves, blinks or follow-up
 * moves need frames to finish. A cell lists x, y, hole colour and screw colour, with a trailing 1
 * for an ad hole. Where two calls overlap, the step between them decides whether the second lands
 * inside the first one's run.
 */
#include "BoardFixture.h"

#include "tests/platform/LogCapture.h"

#include <optional>
#include <utility>

using namespace tw;
using namespace tw::test;

TEST_F(BoardTest, SwapTwoSolvesAPairOfScrewsInEachOthersHoles)
{
    // Red and blue sit in each other's holes at 0 and 2, so one swap solves two screws and
    // needmatch falls by 2. The yellow screw at 1 and the empty yellow hole at 3 stay unsolved and
    // remain in needDealLists.
    WriteLevel("normal_1", LevelJson(4, 1, {LayerJson({{0, 0, B, R}, {1, 0, G, Y}, {2, 0, R, B}, {3, 0, Y, ""}})}));
    DataCenter::instance->AddSwap(1);
    Open(Config::GameModel::Normal, 1);
    const int before = board->needmatch;
    board->SwapTwo();
    Settle();
    EXPECT_EQ(At(0, 0)->mapItem->key, B);
    EXPECT_EQ(At(2, 0)->mapItem->key, R);
    EXPECT_EQ(board->needmatch, before - 2);
    EXPECT_EQ(DataCenter::instance->swap, 0);
    EXPECT_EQ(board->needDealLists, (std::vector<std::string>{"1_0", "3_0"}));
}

TEST_F(BoardTest, FindExchangeCountsAnOpenAdHoleAsAMoveButNotALockedOne)
{
    WriteLevel("normal_1", LevelJson(3, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, B}, {2, 0, "", "", 1}})}));
    Open(Config::GameModel::Normal, 1);
    LogCapture log;
    EXPECT_FALSE(board->FindExchange(false));
    EXPECT_TRUE(log.Contains("1是否解锁广告位？False"));
    At(2, 0)->mapItem->locked = false;
    EXPECT_TRUE(board->FindExchange(false));
    EXPECT_TRUE(log.Contains("1是否解锁广告位？True"));
}

TEST_F(BoardTest, FindExchangeLooksPastAFreeHoleWhoseColourHasNoScrewLeft)
{
    // The first free hole is green and no green screw is left; the second free hole fits.
    WriteLevel("normal_1", LevelJson(4, 1, {LayerJson({{0, 0, G, ""}, {1, 0, B, R}, {2, 0, R, ""}, {3, 0, G, G}})}));
    Open(Config::GameModel::Normal, 1);
    EXPECT_TRUE(board->FindExchange(false));
    // With false the call only reports that a move exists; with true it also makes it. The green
    // hole at 0 is passed over and red goes from 1 to 2.
    EXPECT_TRUE(board->FindExchange(true));
    EXPECT_EQ(At(2, 0)->mapItem->key, R);
}

TEST_F(BoardTest, AutoMoveTakesTheFirstFreeHoleAndTheFirstScrewOfItsColourInListOrder)
{
    // The free holes are 1 and 3. Hole 1 is red and comes first, and red screws wait at 0 and 2,
    // so the one at 0 must go and the one at 2 must stay.
    WriteLevel("normal_1", LevelJson(5, 1, {LayerJson({{0, 0, G, R}, {1, 0, R, ""}, {2, 0, Y, R}, {3, 0, B, ""},
                                                       {4, 0, R, G}})}));
    Open(Config::GameModel::Normal, 1);
    ASSERT_TRUE(board->FindExchange(true));
    EXPECT_EQ(At(1, 0)->mapItem->key, R);
    EXPECT_TRUE(At(0, 0)->mapItem->key.empty()) << "the first red screw in list order moved";
    EXPECT_EQ(At(2, 0)->mapItem->key, R);
    EXPECT_FALSE(board->isMouseClick);
}

TEST_F(BoardTest, WhileAutoStepRunsAHandMoveIsFollowedByOneAutomaticMove)
{
    // The hand move takes red from 0 to 1 and frees blue hole 0. The automatic move brings blue
    // from 2 to 0, which frees green hole 2. A second one would take green from 3 to 2, so an
    // empty hole 2 shows that the chain stopped.
    WriteLevel("normal_1", LevelJson(5, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}, {2, 0, G, B}, {3, 0, Y, G},
                                                       {4, 0, Y, ""}})}));
    Open(Config::GameModel::Normal, 1);
    board->isAutoStep = true;
    Move(0, 0, 1, 0);
    board->isMouseClick = true; // as if the player had tapped
    Settle();
    EXPECT_EQ(At(0, 0)->mapItem->key, B) << "the automatic move filled the freed blue hole";
    EXPECT_TRUE(At(2, 0)->mapItem->key.empty());
    EXPECT_EQ(At(4, 0)->mapItem->key, "") << "only one automatic move";
}

TEST_F(BoardTest, SearchIgnoresARepeatWithinTwoSeconds)
{
    WriteLevel("normal_1", LevelJson(3, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}, {2, 0, B, ""}})}));
    Open(Config::GameModel::Normal, 1);
    struct Case {
        double apart;
        bool secondRuns;
    };
    // The limit is inclusive: at 1.9 seconds the second search is dropped together with its
    // callback, while at 2.0 both complete.
    for (Case c : {Case{1.9, false}, Case{2.0, true}}) {
        // Puts the last search far in the past, so the first call of a case is not taken for a
        // repeat of the previous case.
        board->clickTime = -1000;
        int completions = 0;
        board->LookHoleWithoutKey(nullptr, [&] { ++completions; });
        Engine::Get().StepSeconds(c.apart);
        board->LookHoleWithoutKey(nullptr, [&] { ++completions; });
        Settle();
        EXPECT_EQ(completions, c.secondRuns ? 2 : 1) << c.apart;
    }
    EXPECT_EQ(board->cameraTrans->position(), At(1, 0)->trans->position()) << "the camera went to the free hole";
}

// A camera move started while another runs must still finish what the first one promised.
TEST_F(BoardTest, HintDuringAReviveMoveStillOpensTheAdHole)
{
    WriteLevel("normal_1", LevelJson(3, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}, {2, 0, "", "", 1}})}));
    Open(Config::GameModel::Normal, 1);
    board->Revivew();
    // Stops partway through the revive's camera move, so the hint starts while the unlocking of
    // the ad hole is still owed.
    Engine::Get().StepSeconds(0.2);
    int hints = 0;
    board->LookHoleWithoutKey(nullptr, [&] { ++hints; });
    Settle();
    Engine::Get().StepSeconds(0.5);
    EXPECT_FALSE(At(2, 0)->mapItem->locked) << "the revive was used up, so its hole must open";
    EXPECT_EQ(hints, 1);
    EXPECT_FALSE(board->waitmoving);
}

TEST_F(BoardTest, ReviveDuringAHintMoveDoesNotFreezeTheBoard)
{
    WriteLevel("normal_1", LevelJson(3, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}, {2, 0, "", "", 1}})}));
    Open(Config::GameModel::Normal, 1);
    int hints = 0;
    board->LookHoleWithoutKey(nullptr, [&] { ++hints; });
    Engine::Get().StepSeconds(0.2);
    board->Revivew();
    Engine::Get().StepSeconds(0.5);
    EXPECT_FALSE(board->waitmoving) << "taps would be ignored for good";
    EXPECT_EQ(hints, 1) << "the hint's completion runs exactly once";
    EXPECT_FALSE(At(2, 0)->mapItem->locked);
    Engine::Get().StepSeconds(2);
    EXPECT_EQ(hints, 1);
}

TEST_F(BoardTest, AHintsHoleShowsAGrowingRingUntilItsBlinkEnds)
{
    WriteLevel("normal_1", LevelJson(3, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}, {2, 0, B, ""}})}));
    Open(Config::GameModel::Normal, 1);
    SpriteRenderer* ring = At(1, 0)->screwItem->hintSR;
    EXPECT_FALSE(ring->enabled());
    board->LookHoleWithoutKey(nullptr, nullptr);
    // At 0.7 seconds after the call the camera has arrived and the blink is running; at 2.2
    // seconds it is over.
    Engine::Get().StepSeconds(0.4 + 0.3);
    EXPECT_TRUE(ring->enabled()) << "the hole the camera went to";
    EXPECT_GT(ring->transform().localScale().x, 1);
    Engine::Get().StepSeconds(1.5);
    EXPECT_FALSE(ring->enabled());
    EXPECT_FALSE(At(2, 0)->screwItem->hintSR->enabled()) << "only the hinted hole";
}

TEST_F(BoardTest, AHintRingsAFreeHoleAndAScrewThatCanGoThere)
{
    // Cells in list order; G is a colour no screw wears, so a green free hole takes nothing.
    struct Case {
        const char* name;
        std::string level;
        std::pair<int, int> hole;
        std::optional<std::pair<int, int>> screw;
    };
    // In the second case green hole 0 takes nothing, so the hint goes on to red hole 3 and rings
    // the first red screw, at 2. In the third nothing fits anywhere, and the hint falls back to
    // the green hole alone.
    const Case cases[] = {
        {"the first free hole has a screw",
         LevelJson(3, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}, {2, 0, B, ""}})}),
         {1, 0},
         std::pair{0, 0}},
        {"the first free hole takes nothing",
         LevelJson(4, 1, {LayerJson({{0, 0, G, ""}, {1, 0, R, B}, {2, 0, B, R}, {3, 0, R, ""}})}),
         {3, 0},
         std::pair{2, 0}},
        {"no free hole takes a screw",
         LevelJson(3, 1, {LayerJson({{0, 0, G, ""}, {1, 0, R, B}, {2, 0, B, R}})}),
         {0, 0},
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteLevel("normal_1", c.level);
        Open(Config::GameModel::Normal, 1);
        board->clickTime = -1000;
        board->LookHoleWithoutKey(nullptr, nullptr);
        Engine::Get().StepSeconds(0.4 + 0.3);
        MapBlocks* hole = At(c.hole.first, c.hole.second);
        EXPECT_EQ(board->cameraTrans->position(), hole->trans->position());
        for (const auto& [key, block] : *board->GetMapLayer()->Find(0)) {
            const std::pair<int, int> at{block->mapItem->x, block->mapItem->y};
            // An empty optional is unequal to any pair, so in the case without a screw only the
            // hole may be ringed.
            const bool ringed = at == c.hole || at == c.screw;
            EXPECT_EQ(block->screwItem->hintSR->enabled(), ringed) << key;
        }
        if (c.screw) {
            MapBlocks* screw = At(c.screw->first, c.screw->second);
            EXPECT_EQ(screw->mapItem->key, hole->mapItem->hole) << "the ringed screw fits the ringed hole";
        }
        Settle();
    }
}

TEST_F(BoardTest, ATutorialsHintRingsOnlyTheHoleItNames)
{
    WriteLevel("normal_1", LevelJson(3, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}, {2, 0, "", "", 1}})}));
    Open(Config::GameModel::Normal, 1);
    // A null block lets the board choose, while a named one is taken as given. Red screw 0 and
    // free hole 1 would make a pair, yet neither may be ringed.
    board->LookHoleWithoutKey(At(2, 0), nullptr);
    Engine::Get().StepSeconds(0.4 + 0.3);
    EXPECT_TRUE(At(2, 0)->screwItem->hintSR->enabled());
    EXPECT_FALSE(At(0, 0)->screwItem->hintSR->enabled());
    EXPECT_FALSE(At(1, 0)->screwItem->hintSR->enabled());
}
