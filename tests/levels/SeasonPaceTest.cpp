/*
 * Checks that PaceFaults stays silent on a season that keeps the pace and names the level and the
 * numbers when one rule is broken. KeptSeason builds forty levels in memory, with no level file
 * read and no bot run, so the expected figures follow from its arithmetic alone. The first test
 * compares the whole fault list with an empty one. The second damages a fresh copy for each case
 * and looks for one exact sentence among the faults, so rewording a fault or changing a number in
 * KeptSeason means changing the expected texts too.
 */
#include "tools/levelkit/SeasonPace.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tw::levels {
namespace {

// Forty levels that keep the pace: peaks on every fifth level, the tenth ones highest, a low
// breather after each, frozen screws from 15 and covered ones from 35, each level opening
// on its own cells with its own shapes and its last layer the hardest.
std::vector<LevelPace> KeptSeason()
{
    std::vector<LevelPace> season;
    for (int n = 1; n <= 40; ++n) {
        LevelPace p;
        p.level = n;
        // A gentle rise for the levels that are neither peak nor breather: level 24 gets 0.05 +
        // 0.024 = 0.074, far below the peak 25.
        double stuck = 0.05 + n * 0.001;
        // The tenth levels must be asked for first, since 20 also divides by 5 and would otherwise
        // get 0.30. Levels 5 and 10 stay on the gentle rise, because peaks start at 15.
        if (n > 14 && n % 10 == 0) {
            stuck = 0.40;
        } else if (n > 14 && n % 5 == 0) {
            stuck = 0.30;
        } else if (n > 14 && n % 5 == 1) {
            stuck = 0.02;
        }
        p.careful.stuckRate = stuck;
        // The second unit is the harder one, as at peak 20 with 0.10 and 0.20, so the last layer
        // is the hardest in every level.
        p.careful.unitStuck = {stuck / 4, stuck / 2};
        p.careful.moves = 40;
        p.careless.stuckRate = stuck + 0.1;
        p.careless.moves = 42;
        p.inBetween.stuckRate = stuck + 0.05;
        p.opening = {{n, 0}};
        // All levels share "rect" and differ in the second name: a single shape in common is no
        // fault, only the whole list again.
        p.shapes = {"rect", "s" + std::to_string(n)};
        // The two ranges must not overlap, or a level would hold two kinds of piece too early.
        p.frozen = n >= 15 && n < 35;
        p.covered = n >= 35;
        season.push_back(p);
    }
    return season;
}

TEST(SeasonPace, AKeptSeasonHasNoFault)
{
    std::vector<LevelPace> season = KeptSeason();
    // Index 34 is level 35 and index 13 is level 14, so the same opening returns just outside the
    // 20 levels the rule covers.
    season[34].opening = season[13].opening; // 21 levels apart: far enough
    EXPECT_EQ(PaceFaults(season), std::vector<std::string>{});
}

TEST(SeasonPace, NamesEachBrokenRule)
{
    struct Case {
        const char* what;
        std::function<void(std::vector<LevelPace>&)> breakIt;
        std::string fault;
    };
    // Takes the level number, which starts at 1, and returns a reference so that a case changes
    // the season itself.
    auto at = [](std::vector<LevelPace>& s, int n) -> LevelPace& { return s[static_cast<std::size_t>(n - 1)]; };
    // The percentages come from KeptSeason: at peak 25 the careful player has 30% and the careless
    // one 30 + 10 = 40%; at peak 35 the one in between has 30 + 5 = 35%.
    const std::vector<Case> cases{
        {"a level as hard as the peak after it", [&](auto& s) { at(s, 24).careful.stuckRate = 0.30; },
         "level 24: the careful player is stuck 30% here, not under the 30% of the peak 25"},
        {"a peak only for the careful player", [&](auto& s) { at(s, 23).careless.stuckRate = 0.5; },
         "level 23: the careless player is stuck 50% here, not under the 40% of the peak 25"},
        {"a fifth level harder than the tenth after it", [&](auto& s) { at(s, 15).careful.stuckRate = 0.45; },
         "level 15: the careful player is stuck 45% here, not under the 40% of the tenth level 20"},
        {"a breather too hard for the careful player", [&](auto& s) { at(s, 26).careful.stuckRate = 0.25; },
         "level 26: a breather with the careful player stuck 25%, not under 20%"},
        {"no breather for the careless player", [&](auto& s) { at(s, 31).careless.stuckRate = 0.40; },
         "level 31: no breather after the peak 30 for the careless player (40%, the peak 50%)"},
        {"a long level", [&](auto& s) { at(s, 33).careless.moves = 95; },
         "level 33: 95.0 moves a play for the careless player, over 90"},
        {"a player the ad hole cannot save", [&](auto& s) { at(s, 17).careful.lostRate = 0.01; },
         "level 17: the ad hole leaves the careful player lost in 1% of plays"},
        {"the player in between lost", [&](auto& s) { at(s, 18).inBetween.lostRate = 0.02; },
         "level 18: the ad hole leaves the in-between player lost in 2% of plays"},
        {"a breather only a little easier than its peak", [&](auto& s) { at(s, 36).inBetween.stuckRate = 0.25; },
         "level 36: no breather after the peak 35 for the in-between player (25%, the peak 35%)"},
        {"the frozen screw early", [&](auto& s) { at(s, 12).frozen = true; },
         "level 12: the first frozen screw comes here, not at level 15"},
        {"no covered screw at all",
         [&](auto& s) {
             for (auto& p : s)
                 p.covered = false;
         },
         "no level has a covered screw"},
        {"two kinds of piece early", [&](auto& s) { at(s, 30).covered = true; },
         "level 30: two kinds of piece before level 75"},
        {"an opening back within 20 levels", [&](auto& s) { at(s, 30).opening = at(s, 12).opening; },
         "level 30: opens with the cells of level 12"},
        {"the shapes of an earlier level", [&](auto& s) { at(s, 33).shapes = at(s, 3).shapes; },
         "level 33: the shapes rect/s3 of level 3 again"},
        {"the first layer hardest from level 21 on",
         [&](auto& s) {
             // Swapping the units of levels 21 to 40 leaves only 15 to 20 with the hardest layer
             // last: 6 of the 26 levels from 15 to 40.
             for (int n = 21; n <= 40; ++n) {
                 std::swap(at(s, n).careful.unitStuck.front(), at(s, n).careful.unitStuck.back());
             }
         },
         "the last layer is the hardest for the careful player in 6 of 26 levels, under 3 in 4"},
    };
    for (const Case& c : cases) {
        std::vector<LevelPace> season = KeptSeason();
        c.breakIt(season);
        const auto faults = PaceFaults(season);
        // Other faults may stand beside the expected one, as a single change can break several
        // rules.
        EXPECT_NE(std::find(faults.begin(), faults.end(), c.fault), faults.end()) << c.what;
    }
}

} // namespace
} // namespace tw::levels
