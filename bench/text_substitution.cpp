// A language text with many holes, as a hostile or broken language file can hold: 300,000
// "{0}" filled by Format and by ReplaceAll. Both should grow with the text, not its square.
#include "engine/core/Format.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace tw;

namespace {

std::string ManyHoles(int holes)
{
    std::string text;
    for (int i = 0; i < holes; ++i) {
        text += "{0}";
    }
    return text;
}

void BM_ReplaceAllHoles(benchmark::State& state)
{
    const std::string text = ManyHoles(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReplaceAll(text, "{0}", "12"));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReplaceAllHoles)->Arg(30'000)->Arg(300'000)->Complexity();

void BM_FormatHoles(benchmark::State& state)
{
    const std::string text = ManyHoles(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Format(text, 12));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_FormatHoles)->Arg(30'000)->Arg(300'000)->Complexity();

} // namespace
