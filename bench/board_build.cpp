// A 30 x 30 level of 3 layers (2,700 pieces): the longest frame of its build and the cost of
// a frame once it stands idle.
#include "engine/core/Engine.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "src/board/BoardObjects.h"
#include "src/board/MapManager.h"
#include "src/profile/DataCenter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

using namespace tw;

namespace {

// Indexed by i % 6, so hole and key colours cycle along the cells. The key uses the next index, (i
// + 1) % 6, which differs from the hole's for every i, so no screw starts in a hole of its own
// colour.
const char* Colours[] = {"#D55E00", "#56B4E9", "#F0E442", "#009E73", "#CC79A7", "#0072B2"};

// Builds the level as text and returns the root to hand to Resources, with the file under maps/. A
// file left by an earlier run is overwritten, so both benchmarks can call this.
std::filesystem::path WriteBigLevel()
{
    auto root = std::filesystem::temp_directory_path() / "tw-bench-board";
    std::filesystem::create_directories(root / "maps");
    std::string json = R"({"version":"bench","xCount":30,"yCount":30,"layers":[)";
    for (int layer = 0; layer < 3; ++layer) {
        json += layer ? "," : "";
        json += R"({"colors":[],"mapItems":[)";
        // Cells run row by row through the 30 x 30 grid: i = 31 gives x = 1, y = 1, with hole
        // Colours[1] and key Colours[2].
        for (int i = 0; i < 900; ++i) {
            int x = i % 30, y = i / 30;
            std::string hole = Colours[i % 6];
            // Every screw one colour along; every tenth hole free.
            std::string key = i % 10 == 0 ? "" : Colours[(i + 1) % 6];
            json += (i ? "," : "") + std::string("{\"x\":") + std::to_string(x) + ",\"y\":" + std::to_string(y) +
                    ",\"g\":0,\"t\":0,\"hole\":\"" + hole + "\",\"key\":\"" + key + "\"}";
        }
        json += "]}";
    }
    json += "]}";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the caller can load it.
    std::ofstream(root / "maps" / "normal_1.json") << json;
    return root;
}

// The engine and the prefs are process-wide, so both are cleared before the board is made;
// otherwise one run's objects and saved values would carry into the next.
MapManager* SetUpScene()
{
    Engine::Get().Reset();
    Prefs::Instance().DeleteAll();
    DataCenter::Init();
    return CreateBoardObjects();
}

void BM_BuildLongestFrame(benchmark::State& state)
{
    Resources::Instance().SetRoot(WriteBigLevel());
    for (auto _ : state) {
        state.PauseTiming();
        MapManager* board = SetUpScene();
        state.ResumeTiming();
        // Restarts for each build. Only the Step calls below are compared, while the benchmark's
        // own time also includes InitMap and CreateNormal.
        double longest = 0;
        board->InitMap(Config::GameModel::Normal, 1);
        board->CreateNormal();
        while (!board->isReady) {
            auto start = std::chrono::steady_clock::now();
            Engine::Get().Step();
            longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        state.counters["longest_frame_ms"] = benchmark::Counter(longest, benchmark::Counter::kAvgIterations);
    }
}
BENCHMARK(BM_BuildLongestFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_IdleFrame(benchmark::State& state)
{
    Resources::Instance().SetRoot(WriteBigLevel());
    MapManager* board = SetUpScene();
    board->InitMap(Config::GameModel::Normal, 1);
    board->CreateNormal();
    // The build is stepped to its end before the timed loop, so its frames do not count as idle
    // ones.
    while (!board->isReady) {
        Engine::Get().Step();
    }
    for (auto _ : state) {
        Engine::Get().Step();
    }
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

} // namespace
