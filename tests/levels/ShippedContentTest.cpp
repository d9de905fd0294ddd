#include "tools/levelkit/LevelCheck.h"
#include "tools/levelkit/LevelFile.h"
#include "tools/levelkit/NormalGenerator.h"
#include "tools/levelkit/PlayUnit.h"
#include "tools/levelkit/PuzzleGenerator.h"
#include "tools/levelkit/Solver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace tw::levels {
namespace {

const std::filesystem::path kRoot = TW_SOURCE_DIR;

MapClass Load(const std::string& name)
{
    const auto text = ReadTextFile(kRoot / "assets/maps" / (name + ".json"));
    EXPECT_TRUE(text) << name;
    auto level = ReadMapClass(text.value_or(""));
    EXPECT_TRUE(level) << name;
    return level.value_or(MapClass{});
}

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
    const auto tunables = json::Value::parse(*text, nullptr, false);
    ASSERT_TRUE(tunables.is_object());
    EXPECT_EQ(tunables.value("MaxLevel", -1), CountFiles("normal_"));
    EXPECT_EQ(tunables.value("MaxPuzzle", -1), CountFiles("puzzle_"));
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kRoot / "assets/maps")) {
        files += entry.path().extension() == ".json" ? 1 : 0;
    }
    EXPECT_EQ(files, CountFiles("normal_") + CountFiles("puzzle_")) << "a level file outside the numbering";
}

TEST(ShippedContent, LevelOneOffersWhatTheTutorialsPointAt)
{
    const MapClass level = Load("normal_1");
    ASSERT_GE(level.layers.size(), 2u);

    // Tutorial 1 takes the first free hole and a misplaced screw of its colour.
    const auto& first = level.layers[0].mapItems;
    auto hole = std::find_if(first.begin(), first.end(), [](const MapItem& c) { return c.t == 0 && c.key.empty(); });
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
        std::vector<MapItem> cells = second;
        MapItem parked; // the screw waiting in the opened ad hole, freed by no one
        parked.x = -1;
        parked.hole = "ad";
        parked.key = cells[i].key;
        cells[i].key.clear();
        cells.push_back(parked);
        EXPECT_TRUE(Solver(cells).Clearable()) << "screw at " << second[i].x << "," << second[i].y;
    }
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
            if (n >= 2) {
                ++layers;
                withAd += std::any_of(layer.mapItems.begin(), layer.mapItems.end(),
                                      [](const MapItem& c) { return c.t == 1; });
            }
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
    EXPECT_GT(withAd * 4, layers * 3) << "most layers from level 2 on have an ad hole";
}

TEST(ShippedContent, PuzzlesArePicturesInThreeToSixGroups)
{
    const int count = CountFiles("puzzle_");
    ASSERT_GE(count, 12);
    for (int n = 1; n <= count; ++n) {
        const MapClass level = Load("puzzle_" + std::to_string(n));
        EXPECT_GE(std::min(level.xCount, level.yCount), 10) << n;
        EXPECT_LE(std::max(level.xCount, level.yCount), 16) << n;
        const auto groups = PlayUnits(level, Config::GameModel::Puzzle);
        EXPECT_GE(groups.size(), 3u) << n;
        EXPECT_LE(groups.size(), 6u) << n;
    }
}

// The files are what the committed recipes make; a hand edit would be lost on regeneration.
TEST(ShippedContent, FilesComeFromTheirRecipes)
{
    const auto normal = json::Read<NormalRecipeBook>(
        ReadTextFile(kRoot / "tools/levelgen/recipes/normal.json").value_or(""));
    ASSERT_TRUE(normal);
    for (const NormalRecipe& recipe : normal->levels) {
        if (recipe.level <= 3) {
            EXPECT_EQ(LevelText(GenerateNormal(recipe)),
                      ReadTextFile(kRoot / "assets/maps" / ("normal_" + std::to_string(recipe.level) + ".json")))
                << recipe.level;
        }
    }
    const auto puzzles = json::Read<PuzzleRecipeBook>(
        ReadTextFile(kRoot / "tools/levelgen/recipes/puzzles.json").value_or(""));
    ASSERT_TRUE(puzzles);
    const PuzzleRecipe& recipe = puzzles->puzzles.at(0);
    const auto picture = ParsePicture(
        ReadTextFile(kRoot / "tools/levelgen/pictures" / recipe.picture).value_or(""));
    ASSERT_TRUE(picture);
    EXPECT_EQ(LevelText(GeneratePuzzle(*picture, recipe)), ReadTextFile(kRoot / "assets/maps/puzzle_1.json"));
}

} // namespace
} // namespace tw::levels
