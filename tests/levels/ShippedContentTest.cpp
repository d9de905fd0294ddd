/*
 * Checks the level files, tunables and recipes in the source tree against the promises the game
 * makes about them. Load and CountFiles give the tests their levels by number, and the tests then
 * look at the counts, the tutorial level, the size and layout of layers, the difficulty curve and
 * the puzzle groups. Solver judges whether layers can be cleared and how often random play fails,
 * while MeasureLevel supplies the stuck rates for the season's shape. The last test makes some of
 * the levels again from their recipes and compares the text, so a change to a generator needs the
 * files regenerated with it.
 */
#include "src/levelcheck/LevelCheck.h"
#include "src/levelcheck/PlayUnit.h"
#include "src/levelcheck/Solver.h"
#include "tools/levelkit/LevelFile.h"
#include "tools/levelkit/NormalGenerator.h"
#include "tools/levelkit/PlayerBot.h"
#include "tools/levelkit/PuzzleGenerator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace tw::levels {
namespace {

const std::filesystem::path kRoot = TW_SOURCE_DIR;

// Uses EXPECT because gtest's ASSERT macros cannot leave a function that returns a value. After a
// failure the caller goes on with a default MapClass, so a test that indexes the layers has to
// check their number first.
MapClass Load(const std::string& name)
{
    const auto text = ReadTextFile(kRoot / "assets/maps" / (name + ".json"));
    EXPECT_TRUE(text) << name;
    auto level = ReadMapClass(text.value_or(""));
    EXPECT_TRUE(level) << name;
    return level.value_or(MapClass{});
}

// Counts from 1 up to the first gap: with files 1, 2 and 4 the answer is 2.
int CountFiles(const std::string& prefix)
{
    int n = 0;
    while (std::filesystem::exists(kRoot / "assets/maps" / (prefix + std::to_string(n + 1) + ".json"))) {
        ++n;
    }
    return n;
}

TEST(ShippedContent, TunablesCountTheLevelFiles)
{
    const auto text = ReadTextFile(kRoot / "assets/config/tunables.json");
    ASSERT_TRUE(text);
    // With these arguments a syntax error gives a discarded value instead of an exception, and the
    // is_object check below then stops the test.
    const auto tunables = json::Value::parse(*text, nullptr, false);
    ASSERT_TRUE(tunables.is_object());
    // The default of -1 can equal no count, so a missing key fails as a wrong number does.
    EXPECT_EQ(tunables.value("MaxLevel", -1), CountFiles("normal_"));
    EXPECT_EQ(tunables.value("MaxPuzzle", -1), CountFiles("puzzle_"));
    // Counts every .json file whatever its name, so a file behind a gap in the numbering, or one
    // with another prefix, makes this total larger than the two counts together.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kRoot / "assets/maps")) {
        files += entry.path().extension() == ".json" ? 1 : 0;
    }
    EXPECT_EQ(files, CountFiles("normal_") + CountFiles("puzzle_")) << "a level file outside the numbering";
}

TEST(ShippedContent, LevelOneOffersWhatTheTutorialsPointAt)
{
    const MapClass level = Load("normal_1");
    // Has to stop the test here, since layers 0 and 1 are both indexed below.
    ASSERT_GE(level.layers.size(), 2u);

    // Tutorial 1 takes the first free hole and a misplaced screw of its colour.
    const auto& first = level.layers[0].mapItems;
    auto hole = std::find_if(first.begin(), first.end(), [](const MapItem& c) { return c.t == 0 && c.key.empty(); });
    // The search below reads the colour through this iterator, so the test must not go on without
    // a hole.
    ASSERT_NE(hole, first.end());
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [&](const MapItem& c) {
        return c.key == hole->hole && c.key != c.hole;
    }));
    EXPECT_EQ(Solver(first).Measure({500, 1, 1000}).deadEnds, 0) << "level 1 must not trap anyone";

    // Tutorial 2 puts a misplaced screw into the ad hole; whichever it is, the layer stays clearable.
    const auto& second = level.layers[1].mapItems;
    ASSERT_EQ(std::count_if(second.begin(), second.end(), [](const MapItem& c) { return c.t == 1; }), 1);
    int misplaced = 0;
    for (std::size_t i = 0; i < second.size(); ++i) {
        if (second[i].t != 0 || second[i].key.empty() || second[i].key == second[i].hole) {
            continue;
        }
        ++misplaced;
        // Each screw is tried on its own copy, so one parked screw never changes the layer the
        // next one is tried on.
        std::vector<MapItem> cells = second;
        MapItem parked; // the screw waiting in the opened ad hole, freed by no one
        parked.x = -1;
        // The opened ad hole is modelled as an ordinary cell whose colour matches no screw. The
        // parked screw therefore counts as misplaced until it reaches a hole of its own colour,
        // and no other screw can use the cell after it.
        parked.hole = "ad";
        parked.key = cells[i].key;
        // Parking the screw frees the hole it stood in, which is what gives the other screws a way
        // on.
        cells[i].key.clear();
        cells.push_back(parked);
        EXPECT_TRUE(Solver(cells).Clearable()) << "screw at " << second[i].x << "," << second[i].y;
    }
    // Without a misplaced screw the loop would check nothing and still pass.
    EXPECT_GT(misplaced, 0);
}

TEST(ShippedContent, NormalLevelsGrowHarder)
{
    const int count = CountFiles("normal_");
    ASSERT_GE(count, 40);
    int layers = 0, withAd = 0;
    for (int n = 1; n <= count; ++n) {
        const MapClass level = Load("normal_" + std::to_string(n));
        for (const MapLayer& layer : level.layers) {
            // Level 1 is left out of the ad hole share, which is counted from level 2 on.
            if (n >= 2) {
                ++layers;
                withAd += std::any_of(layer.mapItems.begin(), layer.mapItems.end(),
                                      [](const MapItem& c) { return c.t == 1; });
            }
            // The stricter demands hold for the last ten levels only: with 40 files these are
            // levels 31 to 40.
            if (n > count - 10) {
                EXPECT_GE(ColoursOf(layer.mapItems).size(), 8u) << n;
                EXPECT_GT(Solver(layer.mapItems).Measure({500, 1, 0}).outOfMovesShare, 0.3) << n;
            }
        }
        if (n > count - 10) {
            EXPECT_GE(level.layers.size(), 3u) << n;
            EXPECT_LE(level.layers.size(), 4u) << n;
        }
    }
    // Whole numbers stand in for withAd / layers > 3/4: of 10 layers 8 are enough (32 > 30), while
    // 7 are not (28 < 30).
    EXPECT_GT(withAd * 4, layers * 3) << "most layers from level 2 on have an ad hole";
}

// The board is framed at 120 canvas units a hole between the top bar and the aids bar of the
// 1080 x 1920 canvas: 7 columns and 8 rows fit, so no layer needs a drag.
TEST(ShippedContent, EveryNormalLayerFitsThePlayArea)
{
    constexpr int kColumns = 7, kRows = 8;
    for (int n = 1; n <= CountFiles("normal_"); ++n) {
        const MapClass level = Load("normal_" + std::to_string(n));
        for (std::size_t l = 0; l < level.layers.size(); ++l) {
            const auto& cells = level.layers[l].mapItems;
            const auto [left, right] = std::minmax_element(cells.begin(), cells.end(),
                                                           [](const MapItem& a, const MapItem& b) { return a.x < b.x; });
            const auto [bottom, top] = std::minmax_element(cells.begin(), cells.end(),
                                                           [](const MapItem& a, const MapItem& b) { return a.y < b.y; });
            // Both end columns count, hence the 1: cells from x 0 to x 6 take 7 columns and just
            // fit. Only the distance matters, not where the layer starts.
            EXPECT_LE(right->x - left->x + 1, kColumns) << n << " layer " << l;
            EXPECT_LE(top->y - bottom->y + 1, kRows) << n << " layer " << l;
        }
    }
}

TEST(ShippedContent, NoTwoNormalLevelsShareACellLayout)
{
    // The sets make the order of cells in a file irrelevant, while the vector keeps the order of
    // the layers. Colours are not part of the key, so recolouring a level does not make it a new
    // layout.
    std::map<std::vector<std::set<std::pair<int, int>>>, int> seen;
    for (int n = 1; n <= CountFiles("normal_"); ++n) {
        std::vector<std::set<std::pair<int, int>>> layout;
        for (const MapLayer& layer : Load("normal_" + std::to_string(n)).layers) {
            auto& cells = layout.emplace_back();
            for (const MapItem& cell : layer.mapItems) {
                cells.emplace(cell.x, cell.y);
            }
        }
        // emplace leaves an existing entry alone, so on a repeat at->second is the earlier level
        // with these cells.
        const auto [at, fresh] = seen.emplace(layout, n);
        EXPECT_TRUE(fresh) << "level " << n << " has the cells of level " << at->second;
    }
}

// The player model's stuck rate (as levelbot measures it) draws the season: easy first ten,
// then blocks of five that climb to a peak on every fifth level, a breather after each peak,
// and a whole season that rises.
TEST(ShippedContent, TheBotFeelsTheCurve)
{
    const int count = CountFiles("normal_");
    ASSERT_GE(count, 40);
    // One entry more than there are levels, so that the index is the level number; entry 0 stays
    // unused.
    std::vector<double> stuck(count + 1, 0.0);
    for (int n = 1; n <= count; ++n) {
        // All levels are measured with the same settings, so a difference between two rates comes
        // from the levels.
        const BotMeasure measure = MeasureLevel(Load("normal_" + std::to_string(n)), Config::GameModel::Normal, 400, 1);
        stuck[n] = measure.stuckRate;
        EXPECT_EQ(measure.lostRate, 0.0) << n << ": the ad hole must always get a stuck player out";
    }
    for (int n = 1; n <= 10; ++n) {
        EXPECT_LE(stuck[n], 0.35) << n;
    }
    for (int peak = 15; peak <= count; peak += 5) {
        // Covers the four levels before the peak: 16 to 19 for the peak 20.
        for (int n = peak - 4; n < peak; ++n) {
            EXPECT_LT(stuck[n], stuck[peak]) << n << " against the peak " << peak;
        }
        // Together with the loop above this puts a tenth level over its whole ten: 11 to 14 lie
        // under 15, and 15 and 16 to 19 lie under 20.
        if (peak % 10 == 0) {
            EXPECT_GT(stuck[peak], stuck[peak - 5]) << "every tenth level is the hardest of its ten";
        }
        // A peak that is the last level has no breather after it to read.
        if (peak + 1 <= count) {
            EXPECT_LT(stuck[peak + 1], stuck[peak] - 0.15) << "a breather after the peak " << peak;
        }
    }
    auto mean = [&](int from, int to) {
        double sum = 0;
        for (int n = from; n <= to; ++n) {
            sum += stuck[n];
        }
        return sum / (to - from + 1);
    };
    // With 40 levels this compares 21 to 40 with 11 to 30. The two spans share ten levels then, so
    // the rise of 0.2 has to come from the ten at either end.
    EXPECT_GT(mean(count - 19, count), mean(11, 30) + 0.2);
}

TEST(ShippedContent, PuzzlesArePicturesInThreeToSixGroups)
{
    const int count = CountFiles("puzzle_");
    ASSERT_GE(count, 12);
    for (int n = 1; n <= count; ++n) {
        const MapClass level = Load("puzzle_" + std::to_string(n));
        // Bounds both sides at once: the shorter one is at least 10 and the longer one at most 16.
        EXPECT_GE(std::min(level.xCount, level.yCount), 10) << n;
        EXPECT_LE(std::max(level.xCount, level.yCount), 16) << n;
        const auto groups = PlayUnits(level, Config::GameModel::Puzzle);
        EXPECT_GE(groups.size(), 3u) << n;
        EXPECT_LE(groups.size(), 6u) << n;
    }
}

// Whole-row bands of two colours left most moves without a choice: every group is a part of its
// picture with three colours or more.
TEST(ShippedContent, EveryPuzzleGroupHasThreeColoursOrMore)
{
    for (int n = 1; n <= CountFiles("puzzle_"); ++n) {
        for (const PlayUnit& group : PlayUnits(Load("puzzle_" + std::to_string(n)), Config::GameModel::Puzzle)) {
            EXPECT_GE(ColoursOf(group.cells).size(), 3u) << n << " group " << group.group;
        }
    }
}

// The files are what the committed recipes make; a hand edit would be lost on regeneration.
TEST(ShippedContent, FilesComeFromTheirRecipes)
{
    const auto normal = json::Read<NormalRecipeBook>(
        ReadTextFile(kRoot / "tools/levelgen/recipes/normal.json").value_or(""));
    ASSERT_TRUE(normal);
    for (const NormalRecipe& recipe : normal->levels) {
        // The first levels by the random move orders, a few later ones by the player model.
        if (recipe.level <= 3 || recipe.level % 50 == 0) {
            // Compares the text exactly, so a change in formatting alone fails here as well.
            EXPECT_EQ(LevelText(GenerateNormal(recipe)),
                      ReadTextFile(kRoot / "assets/maps" / ("normal_" + std::to_string(recipe.level) + ".json")))
                << recipe.level;
        }
    }
    const auto puzzles = json::Read<PuzzleRecipeBook>(
        ReadTextFile(kRoot / "tools/levelgen/recipes/puzzles.json").value_or(""));
    ASSERT_TRUE(puzzles);
    for (const PuzzleRecipe& recipe : {puzzles->puzzles.front(), puzzles->puzzles.back()}) {
        const auto picture = ParsePicture(
            ReadTextFile(kRoot / "tools/levelgen/pictures" / recipe.picture).value_or(""));
        ASSERT_TRUE(picture) << recipe.picture;
        EXPECT_EQ(LevelText(GeneratePuzzle(*picture, recipe)),
                  ReadTextFile(kRoot / "assets/maps" / ("puzzle_" + std::to_string(recipe.puzzle) + ".json")))
            << recipe.picture;
    }
}

} // namespace
} // namespace tw::levels
