// The player model on seeded 8 x 7 layers with ice, covers and padlocks, where it plays the cells
// themselves: one layer many times over, and many layers once each, for both players.
#include "tools/levelkit/PlayerBot.h"
#include "tools/levelkit/Scramble.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace tw;
using namespace tw::levels;

void OneLayer(benchmark::State& state, BotStyle style)
{
    const PlayerBot bot(HeldLayer(7), style);
    BotMeasure measure;
    for (auto _ : state) {
        measure = bot.Measure(400, 1);
    }
    state.SetLabel("400 plays, stuck " + std::to_string(measure.stuckRate) + ", " + std::to_string(measure.moves) +
                   " moves");
}

void ManyLayers(benchmark::State& state, BotStyle style)
{
    std::vector<PlayerBot> bots;
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        bots.emplace_back(HeldLayer(seed), style);
    }
    double stuck = 0.0;
    for (auto _ : state) {
        stuck = 0.0;
        for (const PlayerBot& bot : bots) {
            stuck += bot.Measure(20, 1).stuckRate;
        }
    }
    state.SetLabel("50 layers x 20 plays, stuck " + std::to_string(stuck / 50.0));
}

BENCHMARK_CAPTURE(OneLayer, careless, BotStyle::Careless())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneLayer, mixed, BotStyle{})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OneLayer, careful, BotStyle::Careful())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ManyLayers, mixed, BotStyle{})->Unit(benchmark::kMillisecond);

} // namespace
