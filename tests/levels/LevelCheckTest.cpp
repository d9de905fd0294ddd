/*
 * Checks that the level checker accepts good levels and describes broken ones in the expected
 * words. Fixture files go through CheckLevelText, and each broken one must give a single line that
 * matches in full. Levels built in memory go through CheckLevel and only have to contain the
 * expected words, whatever other faults they raise. Both ways print their faults with FormatFault,
 * so a change to its wording has to be carried into the expectations here.
 */
#include "src/levelcheck/LevelCheck.h"
#include "tools/levelkit/LevelFile.h"

#include "tests/support/Cells.h"

#include <gtest/gtest.h>

#include <string>

namespace tw::levels {
namespace {

using test::Cell;
using test::Covered;
using test::Frozen;
using test::Padlocked;

// Reads a fixture, checks it and returns its faults as printed lines. They start with the bare
// file name and not the path, so the expected text does not depend on where the source tree lies.
std::vector<std::string> FaultLines(const std::string& fixture, Config::GameModel kind = Config::GameModel::Normal)
{
    const std::string path = std::string(TW_SOURCE_DIR) + "/tests/levels/fixtures/" + fixture;
    const auto text = ReadTextFile(path);
    // An ASSERT cannot be used in a function that returns a value, so an unreadable file is
    // reported here and the check goes on with empty text. The path in the message then explains
    // the odd lines that follow.
    EXPECT_TRUE(text) << path;
    std::vector<std::string> lines;
    for (const Fault& fault : CheckLevelText(text.value_or(""), kind)) {
        lines.push_back(FormatFault(fixture, fault));
    }
    return lines;
}

TEST(LevelCheck, AcceptsWellFormedLevels)
{
    EXPECT_TRUE(FaultLines("good.json").empty());
    EXPECT_TRUE(FaultLines("mechanics_good.json").empty()) << "ice, a cover and a padlock that clear in order";
}

struct BrokenFixture {
    const char* file;
    const char* line; // the one fault line expected
};

// The test body below runs once for each entry in the list of fixtures, so another broken file
// needs only another entry.
class BrokenLevel : public testing::TestWithParam<BrokenFixture> {};

TEST_P(BrokenLevel, GivesOneClearLineWithTheCell)
{
    const auto lines = FaultLines(GetParam().file);
    // Has to stop the test unless there is exactly one line, because lines[0] is read next. The
    // message guards against an empty list for the same reason.
    ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "" : lines[0]);
    EXPECT_EQ(lines[0], GetParam().line);
}

// An expected line gives the file, the layer, the cell where one is to blame, and then the reason.
// A fault of the whole layer, such as having no free hole, names no cell.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, BrokenLevel,
    testing::Values(
        BrokenFixture{"duplicate_cell.json", "duplicate_cell.json: layer 0, cell (1,0): two cells at (1,0)"},
        BrokenFixture{"unsolvable_layer.json",
                      "unsolvable_layer.json: layer 0, cell (1,0): cannot be cleared without the ad hole: no free "
                      "hole ever opens for the #56B4E9 screw here or the screws it waits on"},
        BrokenFixture{"bad_colour.json",
                      "bad_colour.json: layer 0, cell (1,0): screw colour \"red\" is not a colour the game reads "
                      "(#RRGGBB)"},
        BrokenFixture{"no_free_hole.json", "no_free_hole.json: layer 1: no free ordinary hole: the camera has no "
                                           "start and the player no first move"},
        BrokenFixture{"ice_on_solved_screw.json",
                      "ice_on_solved_screw.json: layer 0, cell (0,1): ice on a cell without a misplaced screw"},
        BrokenFixture{"ice_too_thick.json", "ice_too_thick.json: layer 0, cell (2,0): ice -1 outside 1 to 9"},
        BrokenFixture{"padlock_without_screws.json",
                      "padlock_without_screws.json: layer 0, cell (0,1): padlock colour #009E73 has no screws here "
                      "to open it"},
        BrokenFixture{"held_by_ice.json",
                      "held_by_ice.json: layer 0: cannot be cleared without the ad hole: the ice, covers and "
                      "padlocks leave no order of moves that clears it"}),
    // The fixture's file name without ".json".
    [](const auto& param) {
        // Test names may hold only letters, digits and underscores, so the extension has to go
        // along with its dot: bad_colour.json becomes bad_colour.
        std::string name = param.param.file;
        return name.substr(0, name.rfind('.'));
    });

// Wraps the cells in a level with a single layer on an 8 x 8 grid. The cases that go beyond the
// grid rely on that size, as the one with a cell at x 9 does.
MapClass OneLayer(std::vector<MapItem> cells)
{
    MapClass level;
    level.xCount = 8;
    level.yCount = 8;
    level.layers.push_back({{}, std::move(cells)});
    return level;
}

TEST(LevelCheck, ReportsEachRuleOfTheFormat)
{
    // The last case shows how pieces hold a group. The red screw at (2,0) is frozen and cannot
    // lift, and the sky screw waits for the very hole it sits in, so there is no first move and
    // the ice stays.
    struct Case {
        const char* what;
        MapClass level;
        Config::GameModel kind;
        const char* expected;
    };
    // The upper-case spelling matters to the case of one colour in two spellings, which writes the
    // same red as #d55e00: the texts differ while the colours are 0.0 apart.
    const std::string red = "#D55E00", sky = "#56B4E9";
    // A cell reads x, y, hole colour, screw colour, then its type and group where given. Most
    // cases start from a free red hole at (0,0), a sky screw in a red hole at (1,0) and a red
    // screw in a sky hole at (2,0). That much can be cleared: the red screw goes to (0,0), which
    // frees (2,0) for the sky screw. Each case then changes or adds what its rule is about.
    const std::vector<Case> cases{
        {"no layer", MapClass{}, Config::GameModel::Normal, "the level has no layer"},
        {"two groups in a normal level",
         OneLayer({Cell{0, 0, red, ""}, Cell{1, 0, red, sky}, Cell{2, 0, sky, red, 0, 1}}), Config::GameModel::Normal,
         "a normal level has one group"},
        {"a colour the board rewrites",
         OneLayer({Cell{0, 0, red, ""}, Cell{1, 0, red, "#000000"}, Cell{2, 0, "#000000", red}}),
         Config::GameModel::Normal, "redrawn as #303030"},
        {"too few holes for a colour", OneLayer({Cell{0, 0, red, ""}, Cell{1, 0, sky, red}, Cell{2, 0, sky, red}}),
         Config::GameModel::Normal, "colour #D55E00: 2 screws to place but only 1 holes can take them"},
        {"nothing misplaced", OneLayer({Cell{0, 0, red, ""}, Cell{1, 0, red, red}}), Config::GameModel::Normal,
         "nothing to play"},
        {"same colour in two spellings",
         OneLayer({Cell{0, 0, red, ""}, Cell{1, 0, red, sky}, Cell{2, 0, sky, "#d55e00"}}), Config::GameModel::Normal,
         "are too alike for normal vision (distance 0.0"},
        {"outside the grid", OneLayer({Cell{0, 0, red, ""}, Cell{9, 0, red, sky}, Cell{2, 0, sky, red}}),
         Config::GameModel::Normal, "outside the 8 x 8 grid"},
        {"a grid the game refuses",
         [&] {
             // Built in a lambda because the grid size has to change after OneLayer has set it.
             // The cells are the clearable three, so the fault comes from the grid alone, one step
             // beyond the largest size of 64.
             MapClass level = OneLayer({Cell{0, 0, red, ""}, Cell{1, 0, red, sky}, Cell{2, 0, sky, red}});
             level.xCount = level.yCount = 65;
             return level;
         }(),
         Config::GameModel::Puzzle, "the game cannot open it: a grid of 65 x 65, beyond 64 x 64"},
        {"a cell off the board", OneLayer({Cell{0, 0, red, ""}, Cell{1, 0, red, sky}, Cell{70, 0, sky, red}}),
         Config::GameModel::Normal, "the game cannot open it: layer 0 has a cell at (70,0), off a 64 x 64 board"},
        {"unsolvable puzzle group",
         OneLayer({Cell{0, 0, red, ""}, Cell{1, 0, red, sky}, Cell{2, 0, sky, red}, Cell{0, 1, "#F0E442", "", 0, 1},
                   Cell{1, 1, red, sky, 0, 1}, Cell{2, 1, sky, red, 0, 1}}),
         Config::GameModel::Puzzle, "layer 0, group 1, cell (1,1): cannot be cleared"},
        {"ice no number of moves can break",
         OneLayer({Cell{0, 0, red, ""}, Cell{1, 0, red, sky}, Frozen(Cell{2, 0, sky, red}, 10)}),
         Config::GameModel::Normal, "cell (2,0): ice 10 outside 1 to 9"},
        {"a cover on a free hole",
         OneLayer({Cell{0, 0, red, ""}, Cell{1, 0, red, sky}, Cell{2, 0, sky, red}, Covered(Cell{3, 0, sky, ""})}),
         Config::GameModel::Normal, "cell (3,0): a cover on a cell without a misplaced screw"},
        {"a padlock on an ad hole",
         OneLayer(
             {Cell{0, 0, red, ""}, Cell{1, 0, red, sky}, Cell{2, 0, sky, red}, Padlocked(Cell{3, 0, "", "", 1}, red)}),
         Config::GameModel::Normal, "cell (3,0): a padlock on an ad hole"},
        {"a padlock colour the game cannot read",
         OneLayer({Cell{0, 0, red, ""}, Cell{1, 0, red, sky}, Padlocked(Cell{2, 0, sky, red}, "red")}),
         Config::GameModel::Normal, "cell (2,0): padlock colour \"red\" is not a colour the game reads"},
        {"a puzzle group whose pieces hold it",
         OneLayer({Cell{0, 0, red, "", 0, 1}, Cell{1, 0, red, sky, 0, 1}, Frozen(Cell{2, 0, sky, red, 0, 1}, 1)}),
         Config::GameModel::Puzzle, "layer 0, group 1: cannot be cleared without the ad hole: the ice"},
    };
    for (const Case& c : cases) {
        // Collects all the faults of a case, so the expected words may stand in any of them and a
        // failure shows the whole list.
        std::string all;
        for (const Fault& fault : CheckLevel(c.level, c.kind)) {
            all += FormatFault("f", fault) + "\n";
        }
        EXPECT_NE(all.find(c.expected), std::string::npos) << c.what << ":\n" << all;
    }
}

} // namespace
} // namespace tw::levels
