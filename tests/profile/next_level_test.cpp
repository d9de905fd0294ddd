// Where the normal levels lead: the home screen's Play and the win dialog's next level.
#include "src/profile/NextLevel.h"

#include <gtest/gtest.h>

#include <string>

namespace tw {
namespace {

// One row of the table: the levels won and the season's last level go in, the other three fields
// are the route that must come out. With 8 won of 10 the home screen plays 9 and the win chains
// on; with 9 won it plays 10 but the win goes home first.
struct RouteCase {
    const char* name;
    int won, maxLevel;
    int play;
    bool chainsFromWin;
    bool everyLevelWon;
};

class NextLevelTest : public ::testing::TestWithParam<RouteCase> {};

TEST_P(NextLevelTest, HomePlaysTheNextOrTheLastAndTheWinDialogStopsBeforeTheLast)
{
    const RouteCase& c = GetParam();
    const LevelRoute route = NextLevel(c.won, c.maxLevel);
    EXPECT_EQ(route.play, c.play);
    EXPECT_EQ(route.chainsFromWin, c.chainsFromWin);
    EXPECT_EQ(route.everyLevelWon, c.everyLevelWon);
}

// Covers both ends of the range: nothing won gives level 1, and 12 won of 10 is held at 10. The
// name of each row becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Seasons, NextLevelTest,
                         ::testing::Values(RouteCase{"NewPlayerPlaysLevelOne", 0, 100, 1, true, false},
                                           RouteCase{"EighthOfTenChainsIntoTheNinth", 8, 10, 9, true, false},
                                           RouteCase{"NinthOfTenGoesHomeBeforeTheLast", 9, 10, 10, false, false},
                                           RouteCase{"TheLastWonIsPlayedAgainFromHome", 10, 10, 10, false, true},
                                           RouteCase{"APastSeasonsLevelPlaysTheLast", 12, 10, 10, false, true},
                                           RouteCase{"AOneLevelSeasonNeverChains", 0, 1, 1, false, false},
                                           RouteCase{"AOneLevelSeasonWonReplaysIt", 1, 1, 1, false, true}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace tw
