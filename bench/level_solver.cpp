// The level solver on the biggest shipped layer, on a full 16 x 16 puzzle group, and on 2000
// seeded 8 x 7 layers with ice, covers and padlocks: all of them, and the one its search takes longest over.
#include "src/levelcheck/PlayUnit.h"
#include "src/levelcheck/Solver.h"
#include "tools/levelkit/LevelFile.h"
#include "tools/levelkit/PuzzleGenerator.h"
#include "tools/levelkit/Scramble.h"

#include <benchmark/benchmark.h>

#include <chrono>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace tw;
using namespace tw::levels;

// TW_SOURCE_DIR wins when it is set. Otherwise the root is two levels above this source file's
// compiled-in path: /a/bench/level_solver.cpp gives /a. Moving this file to another depth would
// break that.
std::filesystem::path SourceRoot()
{
    if (const char* root = std::getenv("TW_SOURCE_DIR")) {
        return root;
    }
    return std::filesystem::path(__FILE__).parent_path().parent_path();
}

// The static is filled by the lambda on the first call and reused after that, so the maps are read
// and compared once and the returned reference stays valid for the whole run.
const std::vector<MapItem>& LargestShippedLayer()
{
    static const std::vector<MapItem> cells = [] {
        std::vector<MapItem> largest;
        for (const auto& entry : std::filesystem::directory_iterator(SourceRoot() / "assets/maps")) {
            // A file that cannot be read becomes empty text, and whatever ReadMapClass gives no
            // level for is skipped.
            const auto level = ReadMapClass(ReadTextFile(entry.path()).value_or(""));
            if (!level) {
                continue;
            }
            for (const PlayUnit& unit : PlayUnits(*level, KindFromFileName(entry.path().string()))) {
                // Size here means misplaced screws, not cells. The comparison is strict, so on a
                // tie the unit met first stays, and directory order is unspecified.
                if (Solver(unit.cells).MisplacedCount() > Solver(largest).MisplacedCount()) {
                    largest = unit.cells;
                }
            }
        }
        return largest;
    }();
    return cells;
}

// A 16 x 16 picture of six colours in blobs, made into a single puzzle group of 256 cells.
const std::vector<MapItem>& FullPuzzleGroup()
{
    static const std::vector<MapItem> cells = [] {
        // The legend, one letter and name per line, comes first; the picture's rows follow it in
        // the same text.
        std::string text = "R red\nS sky\nY yellow\nG green\nP pink\nK black\n";
        const std::string keys = "RSYGPK";
        // A fixed seed, so the picture is the same on every run and timings can be compared.
        Dice dice(16);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // Each 4 x 4 block has a base colour, and the dice may shift a cell to the next
                // one. At x = 5, y = 9 the base is 1 + 2 * 2 = 5: a roll of 0 gives K, and a roll
                // of 1 makes 6, which wraps to R.
                text.push_back(keys[(x / 4 + y / 4 * 2 + dice.Below(2)) % keys.size()]);
            }
            text.push_back('\n');
        }
        const MapClass level = GeneratePuzzle(*ParsePicture(text), {1, "bench", 1, 3, 0.0, 1.0});
        return level.layers.at(0).mapItems;
    }();
    return cells;
}

// Seeds 1 to 2000 of those layers.
const std::vector<std::vector<MapItem>>& HeldLayers()
{
    static const std::vector<std::vector<MapItem>> layers = [] {
        std::vector<std::vector<MapItem>> made;
        for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
            made.push_back(HeldLayer(seed));
        }
        return made;
    }();
    return layers;
}

// Of the layers above that the search decides, the one it takes longest over, so it must work for its answer.
const std::vector<MapItem>& HardestHeldLayer()
{
    // The choice rests on measured time, so another machine or run may pick a different layer. The
    // lambda returns a copy, which does not depend on the list it came from.
    static const std::vector<MapItem> cells = [] {
        const std::vector<MapItem>* hardest = nullptr;
        // Below any possible duration, so the first decided layer is taken even if the clock reads
        // zero for it.
        double slowest = -1.0;
        for (const auto& layer : HeldLayers()) {
            const auto start = std::chrono::steady_clock::now();
            const Blocker::Kind why = Solver(layer).WhyNot().kind;
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (why != Blocker::Kind::Undecided && took > slowest) {
                slowest = took;
                hardest = &layer;
            }
        }
        return *hardest;
    }();
    return cells;
}

// Every layer of the set decided, with what the answers were.
void DecideHeldLayers(benchmark::State& state)
{
    // Makes the layers before the loop, so that generating them is not charged to the first
    // iteration.
    HeldLayers();
    int clears = 0, held = 0, undecided = 0;
    for (auto _ : state) {
        // Cleared on each pass, so the label reports one pass over the layers and not a sum over
        // iterations.
        clears = held = undecided = 0;
        for (const auto& layer : HeldLayers()) {
            const Blocker::Kind why = Solver(layer).WhyNot().kind;
            clears += why == Blocker::Kind::None ? 1 : 0;
            held += why == Blocker::Kind::Held ? 1 : 0;
            undecided += why == Blocker::Kind::Undecided ? 1 : 0;
        }
    }
    state.SetLabel(std::to_string(clears) + " clearable, " + std::to_string(held) + " held, " +
                   std::to_string(undecided) + " undecided");
}

// Takes a function, not the cells, so a layer is built only when a benchmark that uses it runs.
// The Solver is constructed inside the loop, so its setup is part of the time, unlike in Solve.
void Decide(benchmark::State& state, const std::vector<MapItem>& (*cells)())
{
    cells(); // made once, outside the timing
    for (auto _ : state) {
        benchmark::DoNotOptimize(Solver(cells()).Clearable());
    }
    state.SetLabel(std::to_string(cells().size()) + " cells, " + std::to_string(Solver(cells()).MisplacedCount()) +
                   " misplaced");
}

// The solver is constructed once before the loop, leaving only Solution in the measurement.
void Solve(benchmark::State& state, const std::vector<MapItem>& (*cells)())
{
    const Solver solver(cells());
    for (auto _ : state) {
        benchmark::DoNotOptimize(solver.Solution());
    }
}

void RandomOrders(benchmark::State& state, const std::vector<MapItem>& (*cells)())
{
    const Solver solver(cells());
    for (auto _ : state) {
        benchmark::DoNotOptimize(solver.Measure({1000, 1, 0}));
    }
    state.SetLabel("1000 random move orders");
}

// The label comes from the last iteration's result. A plus sign marks a count that was not
// complete: 350 states read "350 states" when complete and "350+ states" when not.
void CountStates(benchmark::State& state, const std::vector<MapItem>& (*cells)())
{
    const Solver solver(cells());
    Hardness hardness;
    for (auto _ : state) {
        hardness = solver.Measure({0, 1, 200000});
    }
    state.SetLabel(std::to_string(hardness.states) + (hardness.complete ? "" : "+") + " states");
}

BENCHMARK_CAPTURE(Decide, largest_shipped_layer, LargestShippedLayer)->Unit(benchmark::kMicrosecond);
// HardestHeldLayer solves all 2000 layers on its first call, so there is a long pause here before
// the timing starts.
BENCHMARK_CAPTURE(Decide, hardest_held_layer_8x7, HardestHeldLayer)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Solve, hardest_held_layer_8x7, HardestHeldLayer)->Unit(benchmark::kMillisecond);
// One iteration is already a pass over 2000 layers, so the library is kept from repeating it.
BENCHMARK(DecideHeldLayers)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(Decide, puzzle_group_16x16, FullPuzzleGroup)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Solve, largest_shipped_layer, LargestShippedLayer)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Solve, puzzle_group_16x16, FullPuzzleGroup)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RandomOrders, largest_shipped_layer, LargestShippedLayer)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RandomOrders, puzzle_group_16x16, FullPuzzleGroup)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CountStates, largest_shipped_layer, LargestShippedLayer)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CountStates, puzzle_group_16x16, FullPuzzleGroup)->Unit(benchmark::kMillisecond);

} // namespace
