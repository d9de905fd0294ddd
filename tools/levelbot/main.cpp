// levelbot [--plays N] [--seed N] [--recipes NORMAL.json] [--chart OUT.ppm] FILE_OR_FOLDER...
// Plays every level with the player model and prints the difficulty table, one Markdown row
// per level; --chart also draws the bot's stuck rate per level as a bar chart.
#include "engine/core/Format.h"
#include "src/levelcheck/PlayUnit.h"
#include "tools/levelkit/DifficultyChart.h"
#include "tools/levelkit/LevelFile.h"
#include "tools/levelkit/NormalGenerator.h"
#include "tools/levelkit/PlayerBot.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace tw;
using namespace tw::levels;

namespace {

struct Options {
    int plays = 400;
    std::uint64_t seed = 1;
    fs::path recipes;
    fs::path chart;
    std::vector<fs::path> inputs;
};

// "normal_12.json" sorts after "normal_9.json", and every normal level before the puzzles.
std::pair<std::string, int> Order(const fs::path& path)
{
    const std::string stem = path.stem().string();
    const auto cut = stem.rfind('_');
    int number = 0;
    if (cut != std::string::npos) {
        for (char c : stem.substr(cut + 1)) {
            number = std::isdigit(static_cast<unsigned char>(c)) ? number * 10 + (c - '0') : number;
        }
    }
    return {stem.substr(0, cut == std::string::npos ? stem.size() : cut), number};
}

std::vector<fs::path> LevelFiles(const std::vector<fs::path>& inputs)
{
    std::vector<fs::path> files;
    for (const fs::path& input : inputs) {
        if (!fs::is_directory(input)) {
            files.push_back(input);
            continue;
        }
        for (const auto& entry : fs::directory_iterator(input)) {
            if (entry.path().extension() == ".json") {
                files.push_back(entry.path());
            }
        }
    }
    std::stable_sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return Order(a) < Order(b);
    });
    return files;
}

// Level number to the shapes of its layers ("heart/ring"), from the recipe book when given.
std::map<int, std::string> ShapeNames(const fs::path& recipes)
{
    std::map<int, std::string> names;
    if (recipes.empty()) {
        return names;
    }
    const auto book = json::Read<NormalRecipeBook>(ReadTextFile(recipes).value_or(""));
    if (!book) {
        std::fprintf(stderr, "%s: not a recipe book\n", recipes.string().c_str());
        return names;
    }
    for (const NormalRecipe& recipe : book->levels) {
        std::string joined;
        for (const LayerRecipe& layer : recipe.layers) {
            joined += (joined.empty() ? "" : "/") + layer.shape;
        }
        names[recipe.level] = joined;
    }
    return names;
}

std::optional<Options> ParseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--plays" && hasValue) {
            options.plays = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--seed" && hasValue) {
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--recipes" && hasValue) {
            options.recipes = argv[++i];
        } else if (arg == "--chart" && hasValue) {
            options.chart = argv[++i];
        } else if (arg.starts_with("--")) {
            return std::nullopt;
        } else {
            options.inputs.emplace_back(arg);
        }
    }
    if (options.inputs.empty()) {
        return std::nullopt;
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    const auto options = ParseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: levelbot [--plays N] [--seed N] [--recipes NORMAL.json] [--chart OUT.ppm] "
                             "FILE_OR_FOLDER...\n");
        return 2;
    }
    const auto shapes = ShapeNames(options->recipes);
    std::vector<double> normalStuck;
    int status = 0;
    std::printf("| level | shape | layers | colours | cells | bot stuck | bot lost | bot moves |\n"
                "|---|---|---|---|---|---|---|---|\n");
    for (const fs::path& file : LevelFiles(options->inputs)) {
        const auto text = ReadTextFile(file);
        std::string error;
        const auto level = text ? ReadMapClass(*text, &error) : std::nullopt;
        if (!level) {
            std::fprintf(stderr, "%s: %s\n", file.string().c_str(), text ? error.c_str() : "cannot be read");
            status = 1;
            continue;
        }
        const Config::GameModel kind = KindFromFileName(file.string());
        const auto units = PlayUnits(*level, kind);
        std::set<std::string> colours;
        int cells = 0;
        for (const PlayUnit& unit : units) {
            for (const std::string& colour : ColoursOf(unit.cells)) {
                colours.insert(colour);
            }
            cells += static_cast<int>(std::count_if(unit.cells.begin(), unit.cells.end(),
                                                    [](const MapItem& c) { return c.t == 0; }));
        }
        const BotMeasure measure = MeasureLevel(*level, kind, options->plays, options->seed);
        const int number = Order(file).second;
        std::string shape = kind == Config::GameModel::Puzzle ? "picture" : "-";
        if (kind == Config::GameModel::Normal && shapes.count(number)) {
            shape = shapes.at(number);
        }
        if (kind == Config::GameModel::Normal) {
            normalStuck.push_back(measure.stuckRate);
        }
        std::printf("%s\n", Format("| {0} | {1} | {2} | {3} | {4} | {5:0}% | {6:0}% | {7:0.0} |", file.stem().string(),
                                   shape, units.size(), colours.size(), cells, measure.stuckRate * 100,
                                   measure.lostRate * 100, measure.moves)
                                .c_str());
    }
    if (!options->chart.empty() && !WriteTextFile(options->chart, PpmText(DrawDifficultyChart(normalStuck), 2))) {
        std::fprintf(stderr, "%s: cannot be written\n", options->chart.string().c_str());
        status = 1;
    }
    return status;
}
