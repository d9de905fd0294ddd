// The rule of a move on level records alone: what the board and the level tools share.
#include "src/board/BoardRules.h"
#include "tests/support/Cells.h"

#include <gtest/gtest.h>

using namespace tw;
using namespace tw::test;

namespace {

constexpr const char* Red = "#D55E00";
constexpr const char* Blue = "#0072B2";

// A hole and the two separate answers about it: whether the red screw may land there, and whether
// that brings it home.
struct DropCase {
    const char* name;
    MapItem hole;
    bool takes;
    bool match;
};

class DropTest : public ::testing::TestWithParam<DropCase> {};

// Takes and IsMatch are asked side by side because they differ in one case: an open ad hole takes
// the screw without a match.
TEST_P(DropTest, WhichHoleTakesARedScrewAndWhetherItMatches)
{
    const MapItem lifted = Cell{9, 0, Blue, Red};
    EXPECT_EQ(BoardRules::Takes(GetParam().hole, lifted), GetParam().takes);
    EXPECT_EQ(BoardRules::IsMatch(GetParam().hole, lifted), GetParam().match);
}

// The hole with a blue screw is red too, so the right colour alone is not enough; nor is it under
// a padlock.
INSTANTIATE_TEST_SUITE_P(Holes, DropTest,
                         ::testing::Values(DropCase{"FreeRedHole", Cell{0, 0, Red, ""}, true, true},
                                           DropCase{"FreeBlueHole", Cell{0, 0, Blue, ""}, false, false},
                                           DropCase{"RedHoleHoldingAScrew", Cell{0, 0, Red, Blue}, false, false},
                                           DropCase{"OpenAdHole", Cell{0, 0, "", "", 1}, true, false},
                                           DropCase{"LockedAdHole", Cell{.x = 0, .t = 1, .locked = true}, false, false},
                                           DropCase{"PadlockedRedHole", Padlocked(Cell{0, 0, Red, ""}, Blue), false,
                                                    false}),
                         [](const auto& param) { return std::string(param.param.name); });

// Solved means a screw in a hole of its own colour. The empty ad hole has hole and key both "",
// which are equal as text, yet it must still answer a tap.
TEST(BoardRules, ASolvedCellIsTheOnlyOneThatTakesNoTap)
{
    EXPECT_FALSE(BoardRules::CanAct(Cell{0, 0, Red, Red}));
    EXPECT_TRUE(BoardRules::CanAct(Cell{0, 0, Red, Blue}));
    EXPECT_TRUE(BoardRules::CanAct(Cell{0, 0, Red, ""}));
    EXPECT_TRUE(BoardRules::CanAct(Cell{0, 0, "", "", 1}));
    EXPECT_TRUE(BoardRules::CanAct(Cell{0, 0, "", Red, 1}));
}

// The two results differ on purpose: the free hole at (2,0) is listed as still to be dealt with,
// but has no screw to count. So 2 screws stand beside 3 listed cells, in the order given.
TEST(BoardRules, CountTakesEveryScrewAwayFromHomeAndListsEveryCellNotSolved)
{
    // Solved, misplaced, free, and an ad hole that holds a screw: that screw still has to go home.
    const auto count = BoardRules::Count(
        {Cell{0, 0, Red, Red}, Cell{1, 0, Red, Blue}, Cell{2, 0, Blue, ""}, Cell{3, 0, "", Red, 1}});
    EXPECT_EQ(count.needmatch, 2);
    EXPECT_EQ(count.needDealLists, (std::vector<std::string>{"1_0", "2_0", "3_0"}));
}

struct LiftCase {
    const char* name;
    MapItem cell;
    bool canLift;
};

class LiftTest : public ::testing::TestWithParam<LiftCase> {};

// Narrower than CanAct: a free hole answers a tap but has nothing to lift, and a held screw stays
// where it is although it is misplaced.
TEST_P(LiftTest, OnlyAFreeMisplacedScrewCanBeLifted)
{
    EXPECT_EQ(BoardRules::CanLift(GetParam().cell), GetParam().canLift);
}

// Ice of 1 holds as firmly as more would. The padlocked cell holds a screw of the lock's own
// colour, and that makes no exception.
INSTANTIATE_TEST_SUITE_P(
    Cells, LiftTest,
    ::testing::Values(LiftCase{"Misplaced", Cell{0, 0, Blue, Red}, true},
                      LiftCase{"InAnOpenAdHole", Cell{0, 0, "", Red, 1}, true},
                      LiftCase{"Solved", Cell{0, 0, Red, Red}, false}, LiftCase{"FreeHole", Cell{0, 0, Red, ""}, false},
                      LiftCase{"FrozenOnce", Frozen(Cell{0, 0, Blue, Red}, 1), false},
                      LiftCase{"Covered", Covered(Cell{0, 0, Blue, Red}), false},
                      LiftCase{"PadlockedInItsScrewsColour", Padlocked(Cell{0, 0, Blue, Red}, Red), false}),
    [](const auto& param) { return std::string(param.param.name); });

// Unlike Takes, this asks about the hole alone, with no screw and so no colour to compare. The
// padlock on the red hole is red itself and still closes it.
TEST(BoardRules, APadlockedOrClosedHoleReceivesNothing)
{
    EXPECT_TRUE(BoardRules::CanReceive(Cell{0, 0, Red, ""}));
    EXPECT_TRUE(BoardRules::CanReceive(Cell{0, 0, "", "", 1}));
    EXPECT_FALSE(BoardRules::CanReceive(Cell{.x = 0, .t = 1, .locked = true}));
    EXPECT_FALSE(BoardRules::CanReceive(Padlocked(Cell{0, 0, Red, ""}, Red)));
    EXPECT_FALSE(BoardRules::CanReceive(Cell{0, 0, Red, Blue}));
}

// A move from `from` to `to` among `cells`, and what it must leave behind.
struct SettleCase {
    const char* name;
    std::vector<MapItem> cells;
    // Positions in cells, not board coordinates; the same holds for the lists in change.
    std::size_t from;
    std::size_t to;
    // One entry per cell in the order of cells, here and in the two lists below, since the test
    // reads them by the same index.
    std::vector<int> iceAfter;
    // In the neighbours row the screw leaves (1,1): the covers at (1,0) and (0,1) go, while the
    // diagonal (2,2), the cell two steps off at (3,1) and (4,6), diagonal to the landing at (5,5),
    // keep theirs.
    std::vector<bool> hiddenAfter;
    // In the row where the red locks open, cells 3 and 4 lose theirs once the moved screw joins
    // the one already home. Cell 5 keeps its blue lock, because cell 6 still has a blue screw in a
    // red hole.
    std::vector<std::string> lockAfter;
    // Four lists in order: ice lowered but not gone, ice gone, covers lifted, locks opened. With
    // ice 2 on cell 2 and ice 1 on cell 3, one move gives {{2}, {3}, {}, {}}: a cell that thaws is
    // not listed as chilled as well.
    BoardRules::MechanicChange change;
};

class SettleTest : public ::testing::TestWithParam<SettleCase> {};

// Checks both the cells and the report of what changed, since a caller that shows the change
// relies on the two agreeing.
TEST_P(SettleTest, OneMoveThawsUncoversAndUnlocks)
{
    // A copy, because Move writes to the cells and the parameter is const.
    std::vector<MapItem> cells = GetParam().cells;
    // Must be read before the move, which empties the cell it comes from.
    const std::string moving = cells[GetParam().from].key;
    const auto change = BoardRules::Move(cells, GetParam().from, GetParam().to);
    EXPECT_EQ(cells[GetParam().to].key, moving);
    EXPECT_EQ(cells[GetParam().from].key, "");
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i].ice, GetParam().iceAfter[i]) << "cell " << i;
        EXPECT_EQ(cells[i].hidden, GetParam().hiddenAfter[i]) << "cell " << i;
        EXPECT_EQ(cells[i].lock, GetParam().lockAfter[i]) << "cell " << i;
    }
    EXPECT_EQ(change.chilled, GetParam().change.chilled);
    EXPECT_EQ(change.thawed, GetParam().change.thawed);
    EXPECT_EQ(change.uncovered, GetParam().change.uncovered);
    EXPECT_EQ(change.unlocked, GetParam().change.unlocked);
}

// Cell 0: a red screw to move; cell 1: its red hole; cell 2 and on: what the move acts on.
INSTANTIATE_TEST_SUITE_P(
    Moves, SettleTest,
    ::testing::Values(SettleCase{"APlacementLowersEveryIce",
                                 {Cell{0, 0, Blue, Red}, Cell{1, 0, Red, ""}, Frozen(Cell{2, 0, Red, Blue}, 2),
                                  Frozen(Cell{3, 0, Red, Blue}, 1)},
                                 0,
                                 1,
                                 {0, 0, 1, 0},
                                 {false, false, false, false},
                                 {"", "", "", ""},
                                 {{2}, {3}, {}, {}}},
                      SettleCase{"ALandingInAnOpenAdHoleLowersIce",
                                 {Cell{0, 0, Blue, Red}, Cell{1, 0, "", "", 1}, Frozen(Cell{2, 0, Red, Blue}, 3)},
                                 0,
                                 1,
                                 {0, 0, 2},
                                 {false, false, false},
                                 {"", "", ""},
                                 {{2}, {}, {}, {}}},
                      SettleCase{"OnlyTheFourNeighboursOfTheVacatedCellAreUncovered",
                                 {Cell{1, 1, Blue, Red}, Cell{5, 5, Red, ""}, Covered(Cell{1, 0, Red, Blue}),
                                  Covered(Cell{0, 1, Red, Blue}), Covered(Cell{2, 2, Red, Blue}),
                                  Covered(Cell{3, 1, Red, Blue}), Covered(Cell{4, 6, Red, Blue})},
                                 0,
                                 1,
                                 {0, 0, 0, 0, 0, 0, 0},
                                 {false, false, false, false, true, true, true},
                                 {"", "", "", "", "", "", ""},
                                 {{}, {}, {2, 3}, {}}},
                      SettleCase{"TheLastRedScrewHomeOpensTheRedLocks",
                                 {Cell{0, 0, Blue, Red}, Cell{1, 0, Red, ""}, Cell{2, 0, Red, Red},
                                  Padlocked(Cell{3, 0, Blue, ""}, Red), Padlocked(Cell{4, 0, Blue, Blue}, Red),
                                  Padlocked(Cell{5, 0, Red, ""}, Blue), Cell{6, 0, Red, Blue}},
                                 0,
                                 1,
                                 {0, 0, 0, 0, 0, 0, 0},
                                 {false, false, false, false, false, false, false},
                                 {"", "", "", "", "", Blue, ""},
                                 {{}, {}, {}, {3, 4}}},
                      SettleCase{"ARedScrewWaitingInAnAdHoleKeepsTheRedLock",
                                 {Cell{0, 0, Blue, Red}, Cell{1, 0, Red, ""}, Cell{2, 0, "", Red, 1},
                                  Padlocked(Cell{3, 0, Blue, ""}, Red)},
                                 0,
                                 1,
                                 {0, 0, 0, 0},
                                 {false, false, false, false},
                                 {"", "", "", Red},
                                 {{}, {}, {}, {}}}),
    [](const auto& param) { return std::string(param.param.name); });

// The ice on cell 4 goes 2, 1, 0. The first move reports no thaw and the screw still cannot be
// lifted; the second names cell 4 and frees it.
TEST(BoardRules, TwoPlacementsThawATwoIce)
{
    std::vector<MapItem> cells{Cell{0, 0, Blue, Red}, Cell{1, 0, Red, ""}, Cell{2, 0, Blue, Red}, Cell{3, 0, Red, ""},
                               Frozen(Cell{4, 0, Red, Blue}, 2)};
    EXPECT_EQ(BoardRules::Move(cells, 0, 1).thawed, std::vector<std::size_t>{});
    EXPECT_FALSE(BoardRules::CanLift(cells[4]));
    EXPECT_EQ(BoardRules::Move(cells, 2, 3).thawed, std::vector<std::size_t>{4});
    EXPECT_TRUE(BoardRules::CanLift(cells[4]));
}

// Both cells of a swap are landed on and vacated at once. That takes two off the ice, 2 - 2 = 0,
// and lifts the covers beside each: (1,0) next to (0,0), and (4,1) next to (4,0).
TEST(BoardRules, ASwapLandsTwoScrewsAndUncoversBesideBoth)
{
    std::vector<MapItem> cells{Cell{0, 0, Blue, Red}, Cell{4, 0, Red, Blue}, Frozen(Cell{9, 9, Red, Blue}, 2),
                               Covered(Cell{1, 0, Red, Blue}), Covered(Cell{4, 1, Red, Blue})};
    // Settle works out only the effects, so the screws have to be exchanged first.
    std::swap(cells[0].key, cells[1].key);
    const auto change = BoardRules::Settle(cells, {0, 1}, {0, 1});
    EXPECT_EQ(change.thawed, std::vector<std::size_t>{2});
    EXPECT_EQ(change.uncovered, (std::vector<std::size_t>{3, 4}));
}

// The red lock opens because the only red screw is home. The blue one stays: cell 4 has a blue
// screw at home, but the one in cell 3 is away. No screw has the colour of the last lock, so
// nothing holds it shut and it opens too.
TEST(BoardRules, ALockWhoseScrewsStartHomeOpensAtOnce)
{
    std::vector<MapItem> cells{Cell{0, 0, Red, Red}, Padlocked(Cell{1, 0, Blue, ""}, Red),
                               Padlocked(Cell{2, 0, Red, ""}, Blue), Cell{3, 0, Red, Blue},
                               Padlocked(Cell{4, 0, Blue, Blue}, "#009E73")};
    const auto change = BoardRules::OpenSatisfiedLocks(cells);
    EXPECT_EQ(change.unlocked, (std::vector<std::size_t>{1, 4}));
    EXPECT_EQ(cells[1].lock, "");
    EXPECT_EQ(cells[2].lock, Blue);
}

struct MovesLeftCase {
    const char* name;
    std::vector<MapItem> cells;
    bool anyMove;
};

class MovesLeftTest : public ::testing::TestWithParam<MovesLeftCase> {};

// A move needs a screw that can be lifted and a hole that can take it, and both have to be found
// among the same cells.
TEST_P(MovesLeftTest, OnlyMovesTheRulesAllowCount)
{
    EXPECT_EQ(BoardRules::AnyMoveLeft(GetParam().cells), GetParam().anyMove);
}

// The first row is the plain pair that works. Most others hold back either the screw or the hole,
// which is enough to leave no move; the open ad hole shows that a matching colour is not required.
INSTANTIATE_TEST_SUITE_P(
    Layers, MovesLeftTest,
    ::testing::Values(
        MovesLeftCase{"AScrewAndItsHole", {Cell{0, 0, Blue, Red}, Cell{1, 0, Red, ""}}, true},
        MovesLeftCase{"OnlyAFrozenScrewFitsTheHole", {Frozen(Cell{0, 0, Blue, Red}, 1), Cell{1, 0, Red, ""}}, false},
        MovesLeftCase{"OnlyACoveredScrewFitsTheHole", {Covered(Cell{0, 0, Blue, Red}), Cell{1, 0, Red, ""}}, false},
        MovesLeftCase{"OnlyAPadlockedScrewFitsTheHole",
                      {Padlocked(Cell{0, 0, Blue, Red}, Blue), Cell{1, 0, Red, ""}},
                      false},
        MovesLeftCase{"TheOnlyHoleIsPadlocked", {Cell{0, 0, Blue, Red}, Padlocked(Cell{1, 0, Red, ""}, Blue)}, false},
        MovesLeftCase{"AnOpenAdHoleTakesAnyScrew", {Cell{0, 0, Blue, Red}, Cell{1, 0, "", "", 1}}, true},
        MovesLeftCase{"AClosedAdHoleTakesNone", {Cell{0, 0, Blue, Red}, Cell{.x = 1, .t = 1, .locked = true}}, false}),
    [](const auto& param) { return std::string(param.param.name); });

// An empty answer means the mechanics fit. Ice may be 1 to 9, so 9 passes while 10 and -1 are
// named with their value. Ice and a cover may share a screw, and a padlock may sit on a free hole,
// which ice and covers may not.
TEST(BoardRules, MechanicsOnCellsThatCannotHoldThemAreNamed)
{
    EXPECT_EQ(BoardRules::MechanicMisfit(Frozen(Cell{0, 0, Blue, Red}, 9)), "");
    EXPECT_EQ(BoardRules::MechanicMisfit(Covered(Frozen(Cell{0, 0, Blue, Red}, 1))), "");
    EXPECT_EQ(BoardRules::MechanicMisfit(Padlocked(Cell{0, 0, Red, ""}, Blue)), "");
    EXPECT_EQ(BoardRules::MechanicMisfit(Frozen(Cell{0, 0, Blue, Red}, 10)), "ice 10 outside 1 to 9");
    EXPECT_EQ(BoardRules::MechanicMisfit(Frozen(Cell{0, 0, Blue, Red}, -1)), "ice -1 outside 1 to 9");
    EXPECT_EQ(BoardRules::MechanicMisfit(Frozen(Cell{0, 0, Red, Red}, 2)), "ice on a cell without a misplaced screw");
    EXPECT_EQ(BoardRules::MechanicMisfit(Covered(Cell{0, 0, Red, ""})), "a cover on a cell without a misplaced screw");
    EXPECT_EQ(BoardRules::MechanicMisfit(Padlocked(Cell{0, 0, "", "", 1}, Red)), "a padlock on an ad hole");
}

// Without mechanics the record is written without ice, hidden and lock, while g, t and locked
// appear even at their defaults. With all three set, reading and writing again must give the same
// text to the letter, the order of the fields included.
TEST(LevelRecord, MechanicsAreReadAndWrittenOnlyWhenSet)
{
    MapItem plain = Cell{2, 0, Red, Blue};
    EXPECT_EQ(json::Write(plain), R"({"x":2,"y":0,"g":0,"t":0,"hole":"#D55E00","key":"#0072B2","locked":false})");
    const std::string text =
        R"({"x":2,"y":0,"g":0,"t":0,"hole":"#D55E00","key":"#0072B2","locked":false,"ice":3,"hidden":true,"lock":"#0072B2"})";
    auto cell = json::Read<MapItem>(text);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->ice, 3);
    EXPECT_TRUE(cell->hidden);
    EXPECT_EQ(cell->lock, Blue);
    EXPECT_EQ(json::Write(*cell), text);
}

} // namespace
