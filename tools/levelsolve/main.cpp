// levelsolve [--playouts N] [--states N] [--seed N] [--moves] [--table] FILE...
// For every layer (normal) or group (puzzle): can it be cleared without the ad hole, how, and
// how hard is it. --table prints one Markdown row per file instead.
#include "engine/core/Format.h"
#include "src/levelcheck/PlayUnit.h"
#include "src/levelcheck/Solver.h"
#include "tools/levelkit/LevelFile.h"

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

using namespace tw;
using namespace tw::levels;

namespace {

// The hardness defaults go in by position, so their meaning hangs on the order in which
// HardnessOptions takes them.
struct Options {
    HardnessOptions hardness{2000, 1, 200000};
    bool moves = false;
    bool table = false;
};

std::string UnitName(const PlayUnit& unit, Config::GameModel kind)
{
    return kind == Config::GameModel::Puzzle ? Format("group {0}", unit.group) : Format("layer {0}", unit.layer);
}

// Measures each unit by itself and prints a line for it; with the table option it only gathers the
// sums and prints one row for the whole file.
void Report(const std::string& file, const MapClass& level, Config::GameModel kind, const Options& options)
{
    int cells = 0, misplaced = 0, deadEnds = 0;
    bool complete = true;
    double clearAll = 1.0, worst = 0.0;
    std::set<std::string> colours;
    const auto units = PlayUnits(level, kind);
    for (const PlayUnit& unit : units) {
        Solver solver(unit.cells);
        const Hardness hardness = solver.Measure(options.hardness);
        cells += static_cast<int>(unit.cells.size());
        misplaced += solver.MisplacedCount();
        deadEnds += static_cast<int>(hardness.deadEnds);
        complete = complete && hardness.complete;
        // The units are taken as independent, so the chances of getting through them multiply: two
        // layers at 10% and 20% give 0.9 * 0.8 = 0.72, shown as 28% for the level and 20% for the
        // worst layer.
        clearAll *= 1.0 - hardness.outOfMovesShare;
        worst = std::max(worst, hardness.outOfMovesShare);
        for (const auto& colour : ColoursOf(unit.cells)) {
            colours.insert(colour);
        }
        // The row needs only the sums, so table mode leaves before a solution is asked for.
        if (options.table) {
            continue;
        }
        const auto solution = solver.Solution();
        // A missing solution does not prove that the unit is stuck: WhyNot tells a search that ran
        // out of room from a unit that cannot be cleared.
        const char* verdict = solution ? "clearable"
                              : solver.WhyNot().kind == Blocker::Kind::Undecided
                                  ? "UNDECIDED (the search over ice, covers and padlocks ran out of room)"
                                  : "NOT clearable";
        std::printf("%s %s: %zu cells, %d colours, %d misplaced, %s; out of moves in %.1f%% of random orders; "
                    "%lld%s states, %lld dead ends\n",
                    file.c_str(), UnitName(unit, kind).c_str(), unit.cells.size(), solver.ColourCount(),
                    solver.MisplacedCount(), verdict, 100.0 * hardness.outOfMovesShare, hardness.states,
                    hardness.complete ? "" : "+", hardness.deadEnds);
        if (solution && options.moves) {
            for (const Move& move : *solution) {
                // A move holds two indices into the unit's cells, so the coordinates are looked up
                // here.
                const MapItem& from = unit.cells[move.screw];
                const MapItem& to = unit.cells[move.hole];
                std::printf("  %s (%d,%d) -> (%d,%d)\n", from.key.c_str(), from.x, from.y, to.x, to.y);
            }
        }
    }
    if (options.table) {
        // These eight values line up with the heading that main prints, so a new column has to go
        // into both. The plus appears as soon as one unit's count is incomplete.
        std::printf("| %s | %zu | %zu | %d | %d | %.0f%% | %.0f%% | %d%s |\n",
                    std::filesystem::path(file).stem().string().c_str(), level.layers.size(), colours.size(), cells,
                    misplaced, 100.0 * (1.0 - clearAll), 100.0 * worst, deadEnds, complete ? "" : "+");
    }
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A flag with a value is taken only when another argument follows it; standing last, it
        // ends up among the file names, as an unknown flag does. Files are opened after this loop,
        // so flags may also come behind them.
        if (arg == "--playouts" && i + 1 < argc) {
            options.hardness.playouts = std::stoi(argv[++i]);
        } else if (arg == "--states" && i + 1 < argc) {
            options.hardness.maxStates = std::stoll(argv[++i]);
        } else if (arg == "--seed" && i + 1 < argc) {
            options.hardness.seed = std::stoull(argv[++i]);
        } else if (arg == "--moves") {
            options.moves = true;
        } else if (arg == "--table") {
            options.table = true;
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr, "usage: levelsolve [--playouts N] [--states N] [--seed N] [--moves] [--table] FILE...\n");
        return 2;
    }
    if (options.table) {
        std::printf("| level | layers | colours | cells | misplaced | out of moves (level) | worst layer | dead ends |\n");
        std::printf("|---|---|---|---|---|---|---|---|\n");
    }
    int failed = 0;
    for (const std::string& file : files) {
        const auto text = ReadTextFile(file);
        std::string error;
        const auto level = text ? ReadMapClass(*text, &error) : std::nullopt;
        // An unreadable file leaves text empty and is never parsed, while a level that does not
        // parse leaves its reason in error. Either way the remaining files still get their turn.
        if (!level) {
            std::fprintf(stderr, "%s: %s\n", file.c_str(), text ? error.c_str() : "cannot be read");
            ++failed;
            continue;
        }
        Report(file, *level, KindFromFileName(file), options);
    }
    // The exit code tells whether the files loaded, not whether their levels can be cleared.
    return failed == 0 ? 0 : 1;
}
