// The rule of a move on a large layer with every mechanic: what the board pays per move, and
// what a search over moves pays per state it looks at.
#include "src/board/BoardRules.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr std::array<const char*, 4> Colours = {"#D55E00", "#0072B2", "#009E73", "#F0E442"};

// An 8 x 7 layer: screws one colour off their holes, every fifth frozen, every seventh covered,
// every ninth hole padlocked, and a free hole per colour.
std::vector<tw::MapItem> Layer()
{
    std::vector<tw::MapItem> cells;
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 8; ++x) {
            const int i = y * 8 + x;
            tw::MapItem cell;
            cell.x = x;
            cell.y = y;
            cell.hole = Colours[static_cast<std::size_t>(i % 4)];
            cell.key = i < 4 ? "" : Colours[static_cast<std::size_t>((i + 1) % 4)];
            cell.ice = i % 5 == 0 && !cell.key.empty() ? 3 : 0;
            cell.hidden = i % 7 == 3 && !cell.key.empty();
            cell.lock = i % 9 == 8 ? Colours[static_cast<std::size_t>((i + 2) % 4)] : "";
            cells.push_back(cell);
        }
    }
    return cells;
}

void SettleOneMove(benchmark::State& state)
{
    const std::vector<tw::MapItem> start = Layer();
    for (auto _ : state) {
        std::vector<tw::MapItem> cells = start;
        benchmark::DoNotOptimize(tw::BoardRules::Move(cells, 9, 1));
    }
}
BENCHMARK(SettleOneMove);

void AnyMoveLeft(benchmark::State& state)
{
    const std::vector<tw::MapItem> cells = Layer();
    for (auto _ : state) {
        benchmark::DoNotOptimize(tw::BoardRules::AnyMoveLeft(cells));
    }
}
BENCHMARK(AnyMoveLeft);

} // namespace
