#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "src/board/BoardObjects.h"
#include "src/board/MapManager.h"
#include "src/board/PieceArt.h"
#include "src/board/ScrewItem.h"
#include "src/profile/DataCenter.h"
#include "src/screens/level/GameNormalView.h"
#include "src/screens/level/GamePuzzleView.h"
#include "src/shell/LogicManager.h"
#include "src/shell/ViewManager.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace tw::test {

// A dialog that remembers when it was opened.
class RecordingView : public ViewBase {
public:
    int shows = 0;
    std::function<void()> onShow;
    void OnShow() override
    {
        ++shows;
        if (onShow) onShow();
    }
};

// One cell for a level fixture: x, y, hole, key, and optionally t and g.
struct Cell {
    int x, y;
    const char* hole;
    const char* key;
    int t = 0;
    int g = 0;
};

inline std::string LayerJson(std::initializer_list<Cell> cells)
{
    std::string out = R"({"colors":[],"mapItems":[)";
    bool first = true;
    for (const Cell& c : cells) {
        out += first ? "" : ",";
        first = false;
        out += "{\"x\":" + std::to_string(c.x) + ",\"y\":" + std::to_string(c.y) + ",\"g\":" + std::to_string(c.g) +
               ",\"t\":" + std::to_string(c.t) + ",\"hole\":\"" + c.hole + "\",\"key\":\"" + c.key + "\"}";
    }
    return out + "]}";
}

inline std::string LevelJson(int xCount, int yCount, std::initializer_list<std::string> layers)
{
    std::string out = "{\"version\":\"t\",\"xCount\":" + std::to_string(xCount) +
                      ",\"yCount\":" + std::to_string(yCount) + ",\"layers\":[";
    bool first = true;
    for (const auto& l : layers) {
        out += (first ? "" : ",") + l;
        first = false;
    }
    return out + "]}";
}

constexpr const char* R = "#D55E00";
constexpr const char* B = "#0072B2";
constexpr const char* G = "#009E73";
constexpr const char* Y = "#F0E442";

// A main scene cut down to the board, its screens and the profile.
class BoardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Get().Reset();
        Prefs::Instance().DeleteAll();
        savedRoot_ = Resources::Instance().Root();
        Resources::Instance().SetRoot(assets.Path());
        DataCenter::Init();

        auto* logic = GameObject::Create("LogicManager");
        logic->AddComponent<LogicManager>();
        board = CreateBoardObjects();

        auto* views = GameObject::Create("views");
        auto* manager = views->AddComponent<ViewManager>();
        normalView = GameObject::Create("GameNormalView", &views->transform())->AddComponent<GameNormalView>();
        puzzleView = GameObject::Create("GamePuzzleView", &views->transform())->AddComponent<GamePuzzleView>();
        complete = AddDialog("LevelCompleteView", &manager->levelCompleteView);
        revive = AddDialog("LevelReviveView", &manager->levelReviveView);
        fail = AddDialog("LevelFailView", &manager->levelFailView);
        home = AddDialog("HomeView", &manager->homeView);
        manager->gameNormalView = normalView;
        manager->gamePuzzleView = puzzleView;
    }

    void TearDown() override
    {
        Engine::Get().Reset();
        DataCenter::Shutdown();
        Prefs::Instance().DeleteAll();
        Resources::Instance().SetRoot(savedRoot_);
    }

    RecordingView* AddDialog(const char* name, ViewBase** slot)
    {
        auto* object = GameObject::Create(name, &ViewManager::instance->transform());
        auto* view = object->AddComponent<RecordingView>();
        object->SetActive(false);
        *slot = view;
        return view;
    }

    void WriteLevel(const std::string& name, const std::string& json) { assets.Write("maps/" + name + ".json", json); }

    // Opens a level and runs frames until the board is playable.
    void Open(Config::GameModel mode, int index)
    {
        ASSERT_TRUE(board->InitMap(mode, index));
        if (mode == Config::GameModel::Puzzle) {
            board->CreatePuzzle();
        } else {
            board->CreateNormal();
        }
        Settle();
        ASSERT_TRUE(board->isReady);
    }

    // Frames until nothing moves (bounded, so a stuck board fails rather than hangs).
    void Settle(int maxFrames = 600)
    {
        for (int i = 0; i < maxFrames; ++i) {
            Engine::Get().Step();
            if (!board->waitmoving && !board->IsRoutineRunning("CheckGameFinish") &&
                !board->IsRoutineRunning("DestroyOldLayer") && !board->IsRoutineRunning("WaitCreatePuzzle") &&
                !board->IsRoutineRunning("WaitCreateNormal")) {
                return;
            }
        }
        FAIL() << "the board never settled";
    }

    MapBlocks* At(int x, int y)
    {
        MapBlocks* block = board->GetBlock(x, y);
        EXPECT_NE(block, nullptr) << "no block at " << x << "," << y;
        return block;
    }

    // A move made the way the aids make it: lift, then drop.
    void Move(int fromX, int fromY, int toX, int toY)
    {
        board->ClickItem(At(fromX, fromY), false);
        board->ClickItem(At(toX, toY), false);
    }

    TempDir assets;
    MapManager* board = nullptr;
    GameNormalView* normalView = nullptr;
    GamePuzzleView* puzzleView = nullptr;
    RecordingView* complete = nullptr;
    RecordingView* revive = nullptr;
    RecordingView* fail = nullptr;
    RecordingView* home = nullptr;

private:
    std::filesystem::path savedRoot_;
};

} // namespace tw::test
