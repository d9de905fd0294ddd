// What the board asks of the game above it, through its host.
#include "BoardFixture.h"

#include <algorithm>

using namespace tw;
using namespace tw::test;

namespace {

// One row per game mode, giving what the host must have recorded once that mode's level is won.
struct WinCase {
    const char* name;
    Config::GameModel mode;
    ITask::TaskType task;
    ISkin::SkinUnlockType skin;
    // Expected content of host.chapters; empty means the win must not be reported there at all.
    std::vector<int> chapters;
};

class WinTest : public BoardTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinTest, WinningTellsTheHostItsTaskItsSkinsAndTheWonLevel)
{
    const WinCase& c = GetParam();
    // The level file's name carries the mode and the number, so it has to agree with the Open call
    // below.
    const char* file = c.mode == Config::GameModel::Puzzle ? "puzzle_7" : "normal_7";
    // The smallest winnable level: a red screw sits in the blue hole at 0,0 and the red hole at
    // 1,0 is free, so a single move matches everything.
    WriteLevel(file, LevelJson(2, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}})}));
    Open(c.mode, 7);
    Move(0, 0, 1, 0);
    Settle();
    EXPECT_EQ(complete->shows, 1);
    // Comparing whole vectors makes a repeated or extra report fail as well as a missing one.
    EXPECT_EQ(host.tasks, std::vector<ITask::TaskType>{c.task});
    EXPECT_EQ(host.skinRefreshes, std::vector<ISkin::SkinUnlockType>{c.skin});
    EXPECT_EQ(host.chapters, c.chapters) << "only normal levels are reported";
}

INSTANTIATE_TEST_SUITE_P(Modes, WinTest,
                         ::testing::Values(WinCase{"Normal", Config::GameModel::Normal, ITask::TaskType::Normal,
                                                   ISkin::SkinUnlockType::Normal, {7}},
                                           WinCase{"Puzzle", Config::GameModel::Puzzle, ITask::TaskType::Puzzle,
                                                   ISkin::SkinUnlockType::Puzzle, {}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(BoardTest, TheBoardTalksOnlyToTheScreenOfTheModeInPlay)
{
    WriteLevel("puzzle_1", LevelJson(2, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}})}));
    Open(Config::GameModel::Puzzle, 1);
    EXPECT_EQ(host.puzzle.minis, 1);
    EXPECT_EQ(host.puzzle.mapInited, 1) << "once the camera has reached the group";
    EXPECT_GT(host.puzzle.refreshes, 0);
    EXPECT_EQ(host.normal.refreshes + host.normal.mapInited + host.normal.minis, 0);
}

TEST_F(BoardTest, ALockedAdHolePaysOutOnlyWhenTheRewardedAdvertIsWatched)
{
    // The third cell has no colours and a 1 in the fifth field, which makes it a locked ad hole.
    WriteLevel("normal_1", LevelJson(3, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}, {2, 0, "", "", 1}})}));
    Open(Config::GameModel::Normal, 1);
    // The notice flag and the click count start at values the payout must change, so the checks at
    // the end cannot pass on defaults.
    host.normal.isMoveOutShow = true;
    board->clickCount = 9;
    At(2, 0)->screwItem->OnTap();
    // The callback is invoked below, so the test has to stop here if none was stored.
    ASSERT_TRUE(host.reward) << "the tap asks for a rewarded advert";
    EXPECT_TRUE(At(2, 0)->mapItem->locked) << "nothing is paid before the advert ends";

    // Calling the stored callback stands for the advert having been watched to its end.
    host.reward();
    EXPECT_FALSE(At(2, 0)->mapItem->locked);
    EXPECT_FALSE(host.normal.isMoveOutShow) << "an open ad hole is a move";
    EXPECT_EQ(host.tasks, std::vector<ITask::TaskType>{ITask::TaskType::Ads});
    EXPECT_EQ(board->clickCount, 0);
}

// An advert watched for an ad hole while its layer clears: the piece that asked is gone, so
// the reward used to open nothing.
struct ClearingCase {
    const char* name;
    // With 2, clearing the first layer brings up another with its own ad hole at the same cell;
    // with 1, clearing it wins the level.
    int layers;
    // Solving the layer comes before the tap on its ad hole, or while the video plays.
    bool solvedBeforeTap;
    // Whether the tap must leave a reward callback. When false the test returns early, so the two
    // fields below go unchecked.
    bool asked;
    bool opensNextLayersHole;
    bool tellsWhy;
};

class AdHoleClearingTest : public BoardTest, public ::testing::WithParamInterface<ClearingCase> {};

TEST_P(AdHoleClearingTest, AWatchedAdvertOpensASpareHoleOrSaysWhyNot)
{
    const ClearingCase& c = GetParam();
    const std::string layer = LayerJson({{0, 0, B, R}, {1, 0, R, ""}, {2, 0, "", "", 1}});
    WriteLevel("normal_2", c.layers == 2 ? LevelJson(3, 1, {layer, layer}) : LevelJson(3, 1, {layer}));
    Open(Config::GameModel::Normal, 2);
    // Taken before any move, because At looks in the layer in play and would later find the next
    // layer's piece.
    ScrewItem* adHole = At(2, 0)->screwItem.Get();
    if (c.solvedBeforeTap) {
        // There is no Settle here: the tap must come before the solved layer has given way.
        Move(0, 0, 1, 0);
    }
    adHole->OnTap();
    EXPECT_EQ(static_cast<bool>(host.reward), c.asked);
    if (!host.reward) {
        return;
    }
    // The layer clears while the callback is still held, as it would behind a playing video.
    Move(0, 0, 1, 0);
    Settle();
    if (c.layers == 2) {
        ASSERT_EQ(board->nowLayerIndex, 1) << "the layer has cleared";
    } else {
        ASSERT_EQ(complete->shows, 1) << "the level is won";
    }
    host.reward();
    if (c.opensNextLayersHole) {
        EXPECT_FALSE(At(2, 0)->mapItem->locked);
    }
    EXPECT_EQ(std::count(host.tips.begin(), host.tips.end(), "AdHoleGone"), c.tellsWhy ? 1 : 0);
    // Only Ads entries are counted, since winning the one-layer level adds a task of its own.
    EXPECT_EQ(std::count(host.tasks.begin(), host.tasks.end(), ITask::TaskType::Ads), 1) << "the video was watched";
}

INSTANTIATE_TEST_SUITE_P(Cases, AdHoleClearingTest,
                         ::testing::Values(ClearingCase{"TappedOnASolvedLayer", 2, true, false, false, false},
                                           ClearingCase{"ClearedDuringTheVideo", 2, false, true, true, false},
                                           ClearingCase{"LastLayerClearedDuringTheVideo", 1, false, true, false, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(BoardTest, ABoardWithoutAHostPlaysALevelToItsEndOnTheDefaults)
{
    // This has to precede Open, so that the level is loaded with no host to ask and the review
    // count falls back to a default Tunables.
    board->host.Reset();
    WriteLevel("normal_3", LevelJson(2, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}})}));
    Open(Config::GameModel::Normal, 3);
    EXPECT_EQ(board->reviewCount, Tunables{}.ReviewCount);
    Move(0, 0, 1, 0);
    Settle();
    EXPECT_EQ(DataCenter::instance->level, 3);
    EXPECT_EQ(complete->shows, 0);
}

} // namespace
