// levelbot [--plays N] [--seed N] [--recipes NORMAL.json] [--chart OUT.ppm] [--pace] [--jobs N] FILE_OR_FOLDER...
// Plays every level with the careless and the careful player and prints the difficulty table,
// one Markdown row per level; --chart also draws both players' stuck rates per level, and
// --pace lists where the normal season leaves its pace (exit status 1 when it does).
#include "engine/core/Format.h"
#include "src/levelcheck/PlayUnit.h"
#include "tools/levelkit/DifficultyChart.h"
#include "tools/levelkit/LevelFile.h"
#include "tools/levelkit/NormalGenerator.h"
#include "tools/levelkit/PlayerBot.h"
#include "tools/levelkit/SeasonPace.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace tw;
using namespace tw::levels;

namespace {

// What the command line asks for. An empty recipes path means no shape names are read, and an
// empty chart path means no chart is written.
struct Options {
    int plays = 400;
    std::uint64_t seed = 1;
    fs::path recipes;
    fs::path chart;
    bool pace = false;
    int jobs = 1;
    std::vector<fs::path> inputs;
};

// "normal_12.json" sorts after "normal_9.json", and every normal level before the puzzles.
std::pair<std::string, int> Order(const fs::path& path)
{
    // "normal_12" gives {"normal", 12}. Without an underscore the whole stem is the name and the
    // number is 0; characters after the last underscore that are not digits are skipped.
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

// A file named directly is taken whatever its extension; a folder gives only the .json files
// directly inside it, not those in its subfolders.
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
    // Folders are listed in no fixed order, so the sort is what makes the table repeatable. It
    // runs over all inputs together, and files with equal keys keep the order they were found in.
    std::stable_sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return Order(a) < Order(b);
    });
    return files;
}

// Level number to the shapes of its layers, from the recipe book when given.
std::map<int, std::vector<std::string>> ShapeNames(const fs::path& recipes)
{
    std::map<int, std::vector<std::string>> names;
    if (recipes.empty()) {
        return names;
    }
    const auto book = json::Read<NormalRecipeBook>(ReadTextFile(recipes).value_or(""));
    // A bad book does not stop the run: it is reported, and the levels are measured without shape
    // names.
    if (!book) {
        std::fprintf(stderr, "%s: not a recipe book\n", recipes.string().c_str());
        return names;
    }
    for (const NormalRecipe& recipe : book->levels) {
        for (const LayerRecipe& layer : recipe.layers) {
            // Shapes keep the order of the recipe's layers. A level number that occurs twice in
            // the book gets the layers of both recipes in one list.
            names[recipe.level].push_back(layer.shape);
        }
    }
    return names;
}

// Returns nothing for an unknown option or when no input is named; main then prints the usage and
// exits with 2.
std::optional<Options> ParseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that lacks its value fails its own branch, reaches the test for a leading "--"
        // and is refused like an unknown one.
        const bool hasValue = i + 1 < argc;
        if (arg == "--plays" && hasValue) {
            // atoi gives 0 for text that is not a number, so the lower bound also turns such input
            // into one play.
            options.plays = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--seed" && hasValue) {
            options.seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--recipes" && hasValue) {
            options.recipes = argv[++i];
        } else if (arg == "--chart" && hasValue) {
            options.chart = argv[++i];
        } else if (arg == "--jobs" && hasValue) {
            // At least one worker is needed, or no file would be measured and the rows would stay
            // blank.
            options.jobs = std::clamp(std::atoi(argv[++i]), 1, 64);
        } else if (arg == "--pace") {
            options.pace = true;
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

// {"heart", "star"} becomes "heart/star"; an empty list becomes an empty string.
std::string Joined(const std::vector<std::string>& shapes)
{
    std::string joined;
    for (const std::string& shape : shapes) {
        joined += (joined.empty() ? "" : "/") + shape;
    }
    return joined;
}

// Fills three cells of the table: stuck, lost and moves. Rates are fractions, so 0.25 is shown as
// 25%.
std::string Columns(const BotMeasure& measure)
{
    return Format("{0:0}% | {1:0}% | {2:0.0}", measure.stuckRate * 100, measure.lostRate * 100, measure.moves);
}

// One row of the table, or why the file has none; a normal level also keeps what its pace is judged on.
struct Row {
    std::string text;
    std::string error;
    std::optional<LevelPace> pace;
};

// Runs on several threads at once. It only reads the shared shapes and options and hands its
// result back by value, so it needs no lock; anything added here that writes to shared state
// would.
Row MeasureFile(const fs::path& file, const std::map<int, std::vector<std::string>>& shapes, const Options& options)
{
    Row row;
    const auto text = ReadTextFile(file);
    std::string error;
    // A file that cannot be read skips the parser and leaves error empty, which is why the message
    // below is chosen by text and not by error.
    const auto level = text ? ReadMapClass(*text, &error) : std::nullopt;
    if (!level) {
        row.error = file.string() + ": " + (text ? error : "cannot be read");
        return row;
    }
    const Config::GameModel kind = KindFromFileName(file.string());
    const auto units = PlayUnits(*level, kind);
    // A set over all units, so a colour used in several of them counts once.
    std::set<std::string> colours;
    int cells = 0;
    for (const PlayUnit& unit : units) {
        for (const std::string& colour : ColoursOf(unit.cells)) {
            colours.insert(colour);
        }
        cells += static_cast<int>(
            std::count_if(unit.cells.begin(), unit.cells.end(), [](const MapItem& c) { return c.t == 0; }));
    }
    const int number = Order(file).second;
    std::string shape = kind == Config::GameModel::Puzzle ? "picture" : "-";
    BotMeasure careless, careful;
    // MeasurePace already plays both players, so its measures are reused for the row. The table,
    // the chart and the pace check then all rest on the same plays.
    if (kind == Config::GameModel::Normal) {
        const auto named = shapes.find(number);
        row.pace = MeasurePace(number, *level, named == shapes.end() ? std::vector<std::string>{} : named->second,
                               options.plays, options.seed);
        // A level without known shapes keeps the "-" from above.
        shape = row.pace->shapes.empty() ? shape : Joined(row.pace->shapes);
        careless = row.pace->careless;
        careful = row.pace->careful;
    } else {
        careless = MeasureLevel(*level, kind, options.plays, options.seed, BotStyle::Careless());
        careful = MeasureLevel(*level, kind, options.plays, options.seed, BotStyle::Careful());
    }
    // Five cells here and three from each Columns call make eleven, which must match the header
    // that main prints.
    row.text = Format("| {0} | {1} | {2} | {3} | {4} | {5} | {6} |", file.stem().string(), shape, units.size(),
                      colours.size(), cells, Columns(careless), Columns(careful));
    return row;
}

} // namespace

int main(int argc, char** argv)
{
    const auto options = ParseOptions(argc, argv);
    if (!options) {
        std::fprintf(
            stderr,
            "usage: levelbot [--plays N] [--seed N] [--recipes NORMAL.json] [--chart OUT.ppm] [--pace] [--jobs N] "
            "FILE_OR_FOLDER...\n");
        return 2;
    }
    const auto shapes = ShapeNames(options->recipes);
    const std::vector<fs::path> files = LevelFiles(options->inputs);
    // Levels are measured apart from each other, so several at once; rows print in order.
    std::vector<Row> rows(files.size());
    // Each worker takes the next index in one atomic step, so no two ever write the same row, and
    // rows is not resized while they run. With three files and two jobs the indexes 0, 1 and 2 are
    // handed out, and 3 and 4 end the two loops.
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int j = 0; j < options->jobs; ++j) {
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < files.size(); i = next++) {
                rows[i] = MeasureFile(files[i], shapes, *options);
            }
        });
    }
    // All workers must be done before the rows are read below.
    for (std::thread& worker : workers) {
        worker.join();
    }
    std::vector<LevelPace> season;
    int status = 0;
    std::printf("| level | shape | layers | colours | cells | careless stuck | careless lost | careless moves "
                "| careful stuck | careful lost | careful moves |\n"
                "|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (Row& row : rows) {
        if (!row.error.empty()) {
            // Errors go to stderr, which keeps the Markdown on stdout whole. A bad file makes the
            // exit status 1, but the other rows are still printed.
            std::fprintf(stderr, "%s\n", row.error.c_str());
            status = 1;
            continue;
        }
        std::printf("%s\n", row.text.c_str());
        if (row.pace) {
            // Rows are in file order, so the season comes out sorted by level number, which the
            // pace check below relies on.
            season.push_back(std::move(*row.pace));
        }
    }
    if (!options->chart.empty()) {
        std::vector<double> careless, careful;
        // Bars are placed by position in the season, not by level number, so a missing level
        // shifts the later ones to the left.
        for (const LevelPace& pace : season) {
            careless.push_back(pace.careless.stuckRate);
            careful.push_back(pace.careful.stuckRate);
        }
        if (!WriteTextFile(options->chart, PpmText(DrawDifficultyChart(careful, careless), 2))) {
            std::fprintf(stderr, "%s: cannot be written\n", options->chart.string().c_str());
            status = 1;
        }
    }
    if (options->pace) {
        for (std::size_t i = 0; i < season.size(); ++i) {
            // Position i has to hold level i + 1. If normal_3 is missing or failed to load, level
            // 4 sits at position 2 and the check stops; a level given twice stops it too.
            if (season[i].level != static_cast<int>(i) + 1) {
                std::fprintf(stderr, "levelbot: --pace needs the whole season from normal_1 on, without gaps\n");
                return 1;
            }
        }
        const auto faults = PaceFaults(season);
        for (const std::string& fault : faults) {
            std::printf("pace: %s\n", fault.c_str());
        }
        std::printf("pace: %zu faults in %zu levels\n", faults.size(), season.size());
        // Without pace faults the earlier status stays, so an unreadable file still makes the run
        // end with 1.
        status = faults.empty() ? status : 1;
    }
    return status;
}
