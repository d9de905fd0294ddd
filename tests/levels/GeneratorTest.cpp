/*
 * Generates levels from fixed recipes and seeds and judges the results with the level checker, the
 * solver and a comparison of their text. Normal recipes describe their layers directly, while
 * puzzle recipes work on a picture that ParsePicture has to accept first. The puzzle tests then
 * follow the picture into the level: its colours, its groups and the place of the ad hole. The
 * last test covers the pictures that are refused and the message given for each.
 */
#include "src/levelcheck/LevelCheck.h"
#include "src/levelcheck/Solver.h"
#include "tools/levelkit/LevelFile.h"
#include "tools/levelkit/NormalGenerator.h"
#include "tools/levelkit/PuzzleGenerator.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

namespace tw::levels {
namespace {

// A two-layer recipe in which only the seed varies, so a difference between two results comes from
// the seed. The last two numbers of a layer bound the wanted share of plays that run out of moves:
// 0.2 to 0.5 for the diamond, 0.1 to 0.4 for the rect.
NormalRecipe Recipe(int seed)
{
    NormalRecipe recipe;
    recipe.level = 9;
    recipe.seed = seed;
    recipe.pool = 8;
    recipe.layers = {{"diamond", 6, 6, 6, 1, 0, true, 0.2, 0.5}, {"rect", 5, 5, 5, 2, 0, true, 0.1, 0.4}};
    return recipe;
}

TEST(NormalGenerator, SameSeedSameLevelOtherSeedOtherLevel)
{
    // Two separate calls with seed 5 have to agree, so the generator may carry nothing from one
    // call to the next that alters its result.
    EXPECT_EQ(LevelText(GenerateNormal(Recipe(5))), LevelText(GenerateNormal(Recipe(5))));
    EXPECT_NE(LevelText(GenerateNormal(Recipe(5))), LevelText(GenerateNormal(Recipe(6))));
}

TEST(NormalGenerator, MakesClearableLayersInTheWantedRange)
{
    const MapClass level = GenerateNormal(Recipe(11));
    EXPECT_TRUE(CheckLevel(level, Config::GameModel::Normal).empty());
    // Stops the test on a wrong count, because the loop uses the layer index on the recipe's two
    // layers as well.
    ASSERT_EQ(level.layers.size(), 2u);
    for (std::size_t i = 0; i < level.layers.size(); ++i) {
        const auto& cells = level.layers[i].mapItems;
        // A cell with t equal to 1 is an ad hole, and each layer has exactly one.
        EXPECT_EQ(std::count_if(cells.begin(), cells.end(), [](const MapItem& c) { return c.t == 1; }), 1);
        // The share is measured afresh on the finished layer, so it need not land exactly inside
        // the recipe's bounds. With 0.06 of slack on either side the first layer may lie between
        // 0.14 and 0.56.
        const double share = Solver(cells).Measure({3000, 99, 0}).outOfMovesShare;
        EXPECT_GE(share, Recipe(11).layers[i].minShare - 0.06) << "layer " << i;
        EXPECT_LE(share, Recipe(11).layers[i].maxShare + 0.06) << "layer " << i;
    }
}

TEST(NormalGenerator, PlacesTheIceCoversAndPadlocksTheRecipeAsksFor)
{
    struct Case {
        int frozen, ice, covered, padlocked;
    };
    // Here frozen is the number of iced screws and ice the thickness on each: {1, 3, 2, 1} asks
    // every layer for one screw under ice 3, two covered screws and one padlock.
    const Case cases[] = {{2, 2, 0, 0}, {0, 2, 3, 0}, {0, 2, 0, 2}, {1, 3, 2, 1}};
    for (const Case& c : cases) {
        NormalRecipe recipe;
        recipe.level = 30;
        recipe.seed = 4;
        recipe.pool = 6;
        // Shares from 0.0 to 1.0 accept any difficulty, so only the pieces constrain the layer.
        LayerRecipe layer{"rect", 5, 5, 4, 2, 0, true, 0.0, 1.0};
        layer.frozen = c.frozen;
        layer.ice = c.ice;
        layer.covered = c.covered;
        layer.padlocked = c.padlocked;
        recipe.layers = {layer, layer};
        const std::string what = "frozen " + std::to_string(c.frozen) + ", covered " + std::to_string(c.covered) +
                                 ", padlocked " + std::to_string(c.padlocked);

        const MapClass level = GenerateNormal(recipe);
        EXPECT_EQ(LevelText(level), LevelText(GenerateNormal(recipe))) << what;
        // Joined into one string and compared with an empty one, so that a failure prints every
        // fault at once.
        std::string faults;
        for (const Fault& fault : CheckLevel(level, Config::GameModel::Normal)) {
            faults += FormatFault("generated", fault) + "\n";
        }
        EXPECT_EQ(faults, "") << what;
        ASSERT_EQ(level.layers.size(), 2u) << what;
        for (const MapLayer& made : level.layers) {
            const auto& cells = made.mapItems;
            // Comparing with c.ice instead of zero checks the thickness too. Where frozen is 0 the
            // recipe still says ice 2, and no cell may carry it.
            EXPECT_EQ(std::count_if(cells.begin(), cells.end(), [&](const MapItem& m) { return m.ice == c.ice; }),
                      c.frozen)
                << what;
            EXPECT_EQ(std::count_if(cells.begin(), cells.end(), [](const MapItem& m) { return m.hidden; }), c.covered)
                << what;
            EXPECT_EQ(std::count_if(cells.begin(), cells.end(), [](const MapItem& m) { return !m.lock.empty(); }),
                      c.padlocked)
                << what;
            EXPECT_TRUE(Solver(cells).Clearable()) << what;
        }
    }
}

// Each letter is given a colour before the rows begin, and a dot is an empty spot. The picture is
// 10 wide and 9 high, counting the empty rows at the top and bottom, which leave room for ad
// holes.
constexpr const char* kPicture = R"(# a flag
K black
R red
W white
..........
KKKKKKKKKK
KRRRRRRRRK
KRWWWWWWRK
KRRRRRRRRK
KRWWWWWWRK
KRRRRRRRRK
KKKKKKKKKK
..........
)";

TEST(PuzzleGenerator, GroupsAreClearableRegionsOfThePicture)
{
    const auto picture = ParsePicture(kPicture);
    ASSERT_TRUE(picture);
    const MapClass level = GeneratePuzzle(*picture, {1, "flag", 3, 4, 0.0, 0.6});
    EXPECT_EQ(level.xCount, 10);
    EXPECT_EQ(level.yCount, 9);
    EXPECT_TRUE(CheckLevel(level, Config::GameModel::Puzzle).empty());

    std::set<int> groups;
    for (const MapItem& cell : level.layers.at(0).mapItems) {
        groups.insert(cell.g);
        // Rows are stored from the top while y counts from the bottom: with a height of 9, y 0
        // reads rows[8] and y 8 reads rows[0].
        const char c = picture->rows[picture->height - 1 - cell.y][cell.x];
        if (cell.t == 1) {
            EXPECT_EQ(c, '.') << "the ad hole sits on an empty spot";
        } else {
            // The picture is made of the hole colours; row 0 is the picture's bottom.
            EXPECT_EQ(cell.hole, picture->colours[picture->keys.find(c)]) << cell.x << "," << cell.y;
        }
    }
    EXPECT_EQ(groups, (std::set<int>{0, 1, 2}));
}

TEST(PuzzleGenerator, MarkedGroupsAreTheGroupsWhateverTheirShape)
{
    // Right half first (digit 0), then the left half: no cut into bands gives that.
    const auto picture = ParsePicture(R"(K black
R red
W white
KKKKKKKKKK
KRRRRRRRRK
KRWWWWWWRK
KRRRRRRRRK
KRWWWWWWRK
KKKKKKKKKK
groups
1111100000
1111100000
1111100000
1111100000
1111100000
1111100000
)");
    ASSERT_TRUE(picture);
    const MapClass level = GeneratePuzzle(*picture, {1, "flag", 2, 4, 0.0, 0.6});
    EXPECT_TRUE(CheckLevel(level, Config::GameModel::Puzzle).empty());
    ASSERT_EQ(level.layers.size(), 1u);
    // Sixty cells are exactly the six rows of ten: a picture without an empty spot gets no extra
    // cell for an ad hole.
    ASSERT_EQ(level.layers[0].mapItems.size(), 60u);
    for (const MapItem& cell : level.layers[0].mapItems) {
        // Every row is marked alike, 1 for columns 0 to 4 and 0 for columns 5 to 9, so x alone
        // decides the group and the flip between picture rows and y plays no part.
        EXPECT_EQ(cell.g, cell.x >= 5 ? 0 : 1) << cell.x << "," << cell.y;
    }
}

TEST(PuzzleGenerator, EveryGroupCarriesThePiecesAskedFor)
{
    const auto picture = ParsePicture(kPicture);
    ASSERT_TRUE(picture);
    PuzzleRecipe recipe{1, "flag", 3, 4, 0.0, 1.0};
    recipe.frozen = 1;
    recipe.ice = 1;
    recipe.covered = 1;
    recipe.padlocked = 1;
    const MapClass level = GeneratePuzzle(*picture, recipe);
    EXPECT_EQ(LevelText(level), LevelText(GeneratePuzzle(*picture, recipe)));
    EXPECT_TRUE(CheckLevel(level, Config::GameModel::Puzzle).empty());
    std::map<int, std::array<int, 3>> pieces; // per group: frozen, covered, padlocked
    for (const MapItem& cell : level.layers.at(0).mapItems) {
        // A group seen for the first time starts with all three counts at zero.
        auto& count = pieces[cell.g];
        count[0] += cell.ice > 0 ? 1 : 0;
        count[1] += cell.hidden ? 1 : 0;
        count[2] += cell.lock.empty() ? 0 : 1;
    }
    // Checked before the loop, which would silently pass over a group that has no entry.
    ASSERT_EQ(pieces.size(), 3u);
    for (const auto& [group, count] : pieces) {
        EXPECT_EQ(count, (std::array<int, 3>{1, 1, 1})) << "group " << group;
    }
}

// The ad hole is framed with its group: an empty spot inside the group's frame beats one
// nearer its middle that would make the whole group smaller on the phone.
TEST(PuzzleGenerator, TheAdHoleSitsInsideItsGroupsFrameWhenThereIsRoom)
{
    const auto picture = ParsePicture(R"(R red
K black
W white
B blue
S sky
.......
RKWRKWR
RBSWSB.
KWRKWRK
groups
.......
0000000
011111.
0000000
)");
    ASSERT_TRUE(picture);
    const MapClass level = GeneratePuzzle(*picture, {1, "frame", 2, 4, 0.0, 1.0});
    ASSERT_EQ(level.layers.size(), 1u);
    EXPECT_TRUE(CheckLevel(level, Config::GameModel::Puzzle).empty());
    const auto& cells = level.layers[0].mapItems;
    // The search is limited to group 0, since the other group may have an ad hole of its own.
    const auto ad = std::find_if(cells.begin(), cells.end(), [](const MapItem& c) { return c.t == 1 && c.g == 0; });
    ASSERT_NE(ad, cells.end());
    // Group 0 covers columns 0 to 6 of the lower three rows. The empty spot at the end of picture
    // row 2 has y = 4 - 1 - 2 = 1, inside that frame. The spots of the top row have y 3, and using
    // one would stretch the frame from three rows to four.
    EXPECT_EQ(std::pair(ad->x, ad->y), std::pair(6, 1)) << "not the spot above the middle, outside the frame";
}

// A part of a picture is played as a choice between colours: two are not enough.
TEST(PuzzleGenerator, RefusesAMarkedGroupOfTwoColours)
{
    // Group 0, the upper row, holds only K and R, while group 1 also has W. One such group refuses
    // the whole puzzle, and the refusal shows as a level without layers, so a caller has to look
    // at layers.
    const auto picture = ParsePicture("K black\nR red\nW white\nKRKRKR\nKRWKRW\ngroups\n000000\n111111\n");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(GeneratePuzzle(*picture, {1, "two", 2, 4, 0.0, 1.0}).layers.empty());
}

TEST(PuzzleGenerator, RejectsBrokenPictures)
{
    // Shared by all the cases: each comparison reads the message left by the parse just before it.
    std::string error;
    EXPECT_FALSE(ParsePicture("R red\nV vermillion\nRV\n", &error));
    EXPECT_EQ(error, "\"red\" and \"vermillion\" are too alike to share a picture");
    EXPECT_FALSE(ParsePicture("R red\nRR\nR\n", &error));
    EXPECT_EQ(error, "row 1 is 1 wide, not 2");
    EXPECT_FALSE(ParsePicture("R crimson\nRR\n", &error));
    EXPECT_EQ(error, "unknown palette colour \"crimson\"");
    EXPECT_FALSE(ParsePicture("R red\nRX\n", &error));
    EXPECT_EQ(error, "no colour for 'X'");

    // These messages count rows and columns from 1: in the third picture the mark stands on the
    // dot in the second column of the first row.
    const std::vector<std::pair<const char*, const char*>> brokenMarks{
        {"R red\nRR\ngroups\n0\n", "group row 1 is 1 wide, not 2"},
        {"R red\nRR\ngroups\n0x\n", "group mark 'x' is not a digit"},
        {"R red\nR.\ngroups\n00\n", "row 1, column 2: a group mark on no cell"},
        {"R red\nRR\ngroups\n0.\n", "row 1, column 2: a cell without a group"},
        {"R red\nRR\nRR\ngroups\n00\n", "1 group rows for 2 picture rows"},
    };
    for (const auto& [text, why] : brokenMarks) {
        EXPECT_FALSE(ParsePicture(text, &error)) << text;
        EXPECT_EQ(error, why) << text;
    }
}

} // namespace
} // namespace tw::levels
