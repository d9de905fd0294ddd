// The rule of a move on level records alone: what the board and the level tools share.
#include "src/board/BoardRules.h"

#include <gtest/gtest.h>

using namespace tw;

namespace {

constexpr const char* Red = "#D55E00";
constexpr const char* Blue = "#0072B2";

MapItem Cell(int x, const char* hole, const char* key, int t = 0, bool locked = false)
{
    MapItem cell;
    cell.x = x;
    cell.hole = hole;
    cell.key = key;
    cell.t = t;
    cell.locked = locked;
    return cell;
}

struct DropCase {
    const char* name;
    MapItem hole;
    bool takes;
    bool match;
};

class DropTest : public ::testing::TestWithParam<DropCase> {};

TEST_P(DropTest, WhichHoleTakesARedScrewAndWhetherItMatches)
{
    const MapItem lifted = Cell(9, Blue, Red);
    EXPECT_EQ(BoardRules::Takes(GetParam().hole, lifted), GetParam().takes);
    EXPECT_EQ(BoardRules::IsMatch(GetParam().hole, lifted), GetParam().match);
}

INSTANTIATE_TEST_SUITE_P(Holes, DropTest,
                         ::testing::Values(DropCase{"FreeRedHole", Cell(0, Red, ""), true, true},
                                           DropCase{"FreeBlueHole", Cell(0, Blue, ""), false, false},
                                           DropCase{"RedHoleHoldingAScrew", Cell(0, Red, Blue), false, false},
                                           DropCase{"OpenAdHole", Cell(0, "", "", 1, false), true, false},
                                           DropCase{"LockedAdHole", Cell(0, "", "", 1, true), false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(BoardRules, ASolvedCellIsTheOnlyOneThatTakesNoTap)
{
    EXPECT_FALSE(BoardRules::CanAct(Cell(0, Red, Red)));
    EXPECT_TRUE(BoardRules::CanAct(Cell(0, Red, Blue)));
    EXPECT_TRUE(BoardRules::CanAct(Cell(0, Red, "")));
    EXPECT_TRUE(BoardRules::CanAct(Cell(0, "", "", 1)));
    EXPECT_TRUE(BoardRules::CanAct(Cell(0, "", Red, 1)));
}

TEST(BoardRules, CountTakesEveryScrewAwayFromHomeAndListsEveryCellNotSolved)
{
    // Solved, misplaced, free, and an ad hole that holds a screw: that screw still has to go home.
    const auto count = BoardRules::Count({Cell(0, Red, Red), Cell(1, Red, Blue), Cell(2, Blue, ""), Cell(3, "", Red, 1)});
    EXPECT_EQ(count.needmatch, 2);
    EXPECT_EQ(count.needDealLists, (std::vector<std::string>{"1_0", "2_0", "3_0"}));
}

} // namespace
