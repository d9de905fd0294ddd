// The season's largest board (the shipped level with the most pieces, normal or puzzle):
// building it, one move on it (a screw flown into a hole of its colour until it has landed),
// and one frame of it standing (a step, and the world drawn by the headless renderer); each as
// shipped (argument 0) and with every mechanic on it (argument 1).
#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/WorldRenderer.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "src/board/BoardFraming.h"
#include "src/board/BoardObjects.h"
#include "src/board/BoardRules.h"
#include "src/board/MapManager.h"
#include "src/profile/DataCenter.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

using namespace tw;

namespace {

struct Largest {
    Config::GameModel mode = Config::GameModel::Normal;
    int index = 0;
    std::size_t pieces = 0;
    std::string name;
};

Largest FindLargest()
{
    Largest best;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TW_ASSETS_DIR) / "maps")) {
        const std::string stem = entry.path().stem().string();
        const bool puzzle = stem.starts_with("puzzle_");
        if (!puzzle && !stem.starts_with("normal_")) {
            continue;
        }
        auto level = nlohmann::json::parse(std::ifstream(entry.path()), nullptr, false);
        if (level.is_discarded()) {
            continue;
        }
        std::size_t pieces = 0;
        for (const auto& layer : level.value("layers", nlohmann::json::array())) {
            pieces += layer.value("mapItems", nlohmann::json::array()).size();
        }
        if (pieces > best.pieces) {
            best = {puzzle ? Config::GameModel::Puzzle : Config::GameModel::Normal,
                    std::stoi(stem.substr(stem.find('_') + 1)), pieces, stem};
        }
    }
    return best;
}

const Largest& Board()
{
    static const Largest largest = FindLargest();
    return largest;
}

// Each layer gets frozen, covered and padlocked screws: the first misplaced ones, so that
// the rest still leaves the board moves to make.
void HoldScrews(MapClass& map)
{
    for (auto& layer : map.layers) {
        int held = 0;
        for (auto& cell : layer.mapItems) {
            if (!BoardRules::IsMisplacedInHole(cell)) {
                continue;
            }
            switch (held++) {
            case 0:
            case 1: cell.ice = 2; break;
            case 2:
            case 3: cell.hidden = true; break;
            case 4: cell.lock = cell.key; break;
            default: break;
            }
        }
    }
}

// A scene of the board alone, with the camera the main scene gives it, built and standing.
MapManager* BuildBoard(bool mechanics)
{
    Engine::Get().Reset();
    Prefs::Instance().DeleteAll();
    DataCenter::Init();
    MapManager* board = CreateBoardObjects();
    GameObject* cameraObject = GameObject::Create("Main Camera", board->cameraTrans);
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    board->gameObject().GetComponent<BoardFraming>()->camera = cameraObject->AddComponent<Camera>();
    board->InitMap(Board().mode, Board().index);
    if (mechanics) {
        HoldScrews(board->mapClass);
    }
    if (Board().mode == Config::GameModel::Puzzle) {
        board->CreatePuzzle();
    } else {
        board->CreateNormal();
    }
    while (!board->isReady) {
        Engine::Get().Step();
    }
    return board;
}

bool Prepare(benchmark::State& state)
{
    Resources::Instance().SetRoot(TW_ASSETS_DIR);
    if (Board().pieces == 0) {
        state.SkipWithError("no level found in " TW_ASSETS_DIR "/maps");
        return false;
    }
    state.SetLabel(Board().name + ", " + std::to_string(Board().pieces) + " pieces" +
                   (state.range(0) != 0 ? ", every mechanic" : ""));
    return true;
}

void BM_LargestBoardBuild(benchmark::State& state)
{
    if (!Prepare(state)) {
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(BuildBoard(state.range(0) != 0));
    }
}
BENCHMARK(BM_LargestBoardBuild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LargestBoardMove(benchmark::State& state)
{
    if (!Prepare(state)) {
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        MapManager* board = BuildBoard(state.range(0) != 0);
        state.ResumeTiming();
        // The board's own choice of a helpful move, then frames until the screw has landed.
        if (!board->FindExchange(true)) {
            state.SkipWithError("the largest board has no move to make");
            return;
        }
        do {
            Engine::Get().Step();
        } while (board->waitmoving);
    }
}
BENCHMARK(BM_LargestBoardMove)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LargestBoardFrame(benchmark::State& state)
{
    if (!Prepare(state)) {
        return;
    }
    BackendOptions options;
    options.headless = true;
    auto backend = Backend::Open(options);
    if (!backend) {
        state.SkipWithError("no headless backend");
        return;
    }
    BuildBoard(state.range(0) != 0);
    WorldRenderer world;
    for (auto _ : state) {
        Engine::Get().Step();
        RenderDevice& device = backend->device();
        device.BeginFrame(Color::Black());
        world.Draw(device);
        device.EndFrame();
    }
    Engine::Get().Reset();
}
BENCHMARK(BM_LargestBoardFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
