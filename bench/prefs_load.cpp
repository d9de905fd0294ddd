// Starting with a prefs.json of 200,000 keys (a store that something filled with junk): reading
// it, and one save of it.
#include "engine/platform/Prefs.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

using namespace tw;

namespace {

constexpr int Keys = 200'000;

// The directory is removed first, so the store holds exactly these keys. Both benchmarks use the
// same path and rewrite it at their start.
std::filesystem::path WriteBigStore()
{
    auto dir = std::filesystem::temp_directory_path() / "tw-bench-prefs";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Prefs prefs(dir);
    for (int i = 0; i < Keys; ++i) {
        prefs.SetInt("key" + std::to_string(i), i);
    }
    prefs.Flush();
    return dir;
}

// A new Prefs is constructed in every iteration, so each one starts from the file; the lookup then
// uses what was loaded.
void BM_LoadManyKeys(benchmark::State& state)
{
    const auto dir = WriteBigStore();
    for (auto _ : state) {
        Prefs prefs(dir);
        benchmark::DoNotOptimize(prefs.GetInt("key12345"));
    }
}
BENCHMARK(BM_LoadManyKeys)->Unit(benchmark::kMillisecond);

void BM_SaveManyKeys(benchmark::State& state)
{
    const auto dir = WriteBigStore();
    Prefs prefs(dir);
    int n = 0;
    for (auto _ : state) {
        // The counter starts at 1 while the stored key0 is 0, so each Flush has a changed value to
        // save.
        prefs.SetInt("key0", ++n);
        benchmark::DoNotOptimize(prefs.Flush());
    }
}
BENCHMARK(BM_SaveManyKeys)->Unit(benchmark::kMillisecond);

} // namespace
