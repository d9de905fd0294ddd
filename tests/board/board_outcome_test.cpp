// What a level comes to after a move: the rule on the counts, and the live board acting on it.
#include "BoardFixture.h"

#include "src/board/BoardRules.h"

using namespace tw;
using namespace tw::test;
using BoardRules::Outcome;

namespace {

// One row for the rule alone, without a board.
struct OutcomeCase {
    const char* name;
    // In order: whether the part is in play, the misplaced screws left, the index of the part
    // counted from 0, and the number of parts.
    BoardRules::Standing standing;
    // What the search would answer if asked; rows that never ask set it both ways to show that it
    // has no say.
    bool moveLeft;
    Outcome outcome;
    // Whether the rule had to look for a move (the search writes a log line when it finds none).
    bool asksForMoves;
};

class OutcomeTest : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(OutcomeTest, TheCountsDecideWhatFollowsTheMove)
{
    const OutcomeCase& c = GetParam();
    bool asked = false;
    // The rule gets the search as a callback, so the test can see whether it was run at all and
    // not just what came out.
    const Outcome outcome = BoardRules::OutcomeOf(c.standing, [&] {
        asked = true;
        return c.moveLeft;
    });
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(asked, c.asksForMoves);
}

// With no screw left the index decides: {true, 0, 1, 3} is part 2 of 3 and only clears, while
// {true, 0, 2, 3} is part 3 of 3 and wins. With screws left the search decides. A false first
// value comes before both, even with 0 screws left.
INSTANTIATE_TEST_SUITE_P(
    Standings, OutcomeTest,
    ::testing::Values(
        OutcomeCase{"OneOfTwoMisplacedLeftGoesOn", {true, 1, 0, 1}, true, Outcome::GoesOn, true},
        OutcomeCase{"TwoMisplacedLeftGoOn", {true, 2, 1, 3}, true, Outcome::GoesOn, true},
        OutcomeCase{"OneLeftWithoutAMoveIsOutOfMoves", {true, 1, 0, 1}, false, Outcome::OutOfMoves, true},
        OutcomeCase{"ScrewsLeftInTheLastLayerWithoutAMove", {true, 3, 2, 3}, false, Outcome::OutOfMoves, true},
        OutcomeCase{"FirstOfThreeLayersCleared", {true, 0, 0, 3}, false, Outcome::Cleared, false},
        OutcomeCase{"SecondOfThreeLayersCleared", {true, 0, 1, 3}, true, Outcome::Cleared, false},
        OutcomeCase{"LastOfThreeLayersWins", {true, 0, 2, 3}, false, Outcome::Won, false},
        OutcomeCase{"TheOnlyLayerWins", {true, 0, 0, 1}, true, Outcome::Won, false},
        OutcomeCase{"AClearingTakenByAnEarlierCheckIsDecided", {false, 0, 0, 3}, false, Outcome::Decided, false},
        OutcomeCase{"APartStillBeingBuiltIsDecided", {false, 2, 1, 3}, true, Outcome::Decided, false}),
    [](const auto& param) { return std::string(param.param.name); });

// Two misplaced screws, each beside its free hole: the first one home must leave the layer in
// play, the second one clears it.
struct TwoLeftCase {
    const char* name;
    Config::GameModel mode;
    // Only 2 adds a second layer to the level file.
    int layers;
};

class TwoMisplacedTest : public BoardTest, public ::testing::WithParamInterface<TwoLeftCase> {};

// Guards the count against an early end: one screw home out of two must not clear the part,
// restart the timer or raise the notice.
TEST_P(TwoMisplacedTest, OneHomeLeavesThePartInPlayAndTheSecondClearsIt)
{
    const TwoLeftCase& c = GetParam();
    const bool puzzle = c.mode == Config::GameModel::Puzzle;
    const std::string two = LayerJson({{0, 0, B, R}, {1, 0, R, ""}, {2, 0, R, B}, {3, 0, B, ""}, {0, 1, G, G}});
    WriteLevel(puzzle ? "puzzle_1" : "normal_1", c.layers == 2 ? LevelJson(4, 2, {two, two}) : LevelJson(4, 2, {two}));
    Open(c.mode, 1);
    // Each mode has its own screen, so the notice and the timer starts must be read from the one
    // in use.
    RecordingScreen& screen = puzzle ? host.puzzle : host.normal;
    // Opening the level may have started the timer already, so only starts after this point count.
    const int timerStarts = screen.timerStarts;

    Move(0, 0, 1, 0);
    Settle();
    EXPECT_EQ(board->needmatch, 1);
    EXPECT_TRUE(board->isReady) << "the layer is still in play";
    EXPECT_EQ(board->nowLayerIndex, 0);
    EXPECT_FALSE(screen.isMoveOutShow) << "the other screw still has its hole";
    EXPECT_EQ(screen.timerStarts, timerStarts) << "the timer restarts only for a new layer";
    EXPECT_EQ(complete->shows, 0);

    Move(2, 0, 3, 0);
    Settle();
    // The second layer is a copy of the first, so a count of 2 shows that it was taken anew:
    // carried over, it would be 0.
    if (c.layers == 2) {
        EXPECT_EQ(board->nowLayerIndex, 1);
        EXPECT_EQ(board->needmatch, 2) << "the next layer counts its own screws";
        EXPECT_EQ(complete->shows, 0);
    } else {
        EXPECT_EQ(complete->shows, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, TwoMisplacedTest,
                         ::testing::Values(TwoLeftCase{"OneLayerLevel", Config::GameModel::Normal, 1},
                                           TwoLeftCase{"FirstOfTwoLayers", Config::GameModel::Normal, 2},
                                           TwoLeftCase{"OnePuzzleGroup", Config::GameModel::Puzzle, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
