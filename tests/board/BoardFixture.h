#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "src/board/BoardHost.h"
#include "src/board/BoardObjects.h"
#include "src/board/MapManager.h"
#include "src/board/PieceArt.h"
#include "src/board/ScrewItem.h"
#include "src/profile/DataCenter.h"
#include "tests/support/Cells.h"
#include "tests/support/GameWorldFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace tw::test {

// A dialog the board opened: how often, and what to do when it opens.
struct RecordingDialog {
    int shows = 0;
    std::function<void()> onShow;

    void Open()
    {
        ++shows;
        if (onShow) onShow();
    }
};

// A level screen that remembers what the board asked of it.
class RecordingScreen : public BoardScreen {
public:
    int refreshes = 0;
    int mapInited = 0;
    int minis = 0;
    int timerStarts = 0;
    bool isMoveOutShow = false;
    std::vector<int> tutorials;

    void RefreshUI() override { ++refreshes; }
    void ShowMoveOut(bool show) override { isMoveOutShow = show; }
    void OnMapInited() override { ++mapInited; }
    void DrawMini() override { ++minis; }
    void StartTimer() override { ++timerStarts; }
    void ShowTutorials(int step) override { tutorials.push_back(step); }
};

// The game above the board, reduced to what the board asked of it.
class RecordingHost : public BoardHost {
public:
    RecordingScreen normal;
    RecordingScreen puzzle;
    RecordingDialog complete, revive, fail, home;
    Tunables tunables;
    ISkin skins;
    std::vector<std::string> sounds;
    std::vector<std::string> tips;
    int inserts = 0;
    // The rewarded advert on screen; calling it is the player watching it to the end.
    std::function<void()> reward;
    std::vector<ITask::TaskType> tasks;
    std::vector<ISkin::SkinUnlockType> skinRefreshes;
    std::vector<int> chapters;
    int vibrations = 0;
    int resultClosings = 0;
    LifeToken token;

    BoardScreen* Screen(Config::GameModel mode) override { return mode == Config::GameModel::Puzzle ? &puzzle : &normal; }
    void OpenLevelComplete() override { complete.Open(); }
    void OpenLevelRevive() override { revive.Open(); }
    void OpenLevelFail() override { fail.Open(); }
    void CloseLevelResults() override { ++resultClosings; }
    void OpenHome() override { home.Open(); }
    const Tunables& Tunable() const override { return tunables; }
    const ISkin& Skins() const override { return skins; }
    void PlaySound(std::string_view name) override { sounds.emplace_back(name); }
    void ShowLocalisedTip(std::string_view key) override { tips.emplace_back(key); }
    void ShowInsert() override { ++inserts; }
    void ShowReward(std::function<void()> back) override { reward = std::move(back); }
    void DealTask(ITask::TaskType type) override { tasks.push_back(type); }
    void RefreshSkin(ISkin::SkinUnlockType type) override { skinRefreshes.push_back(type); }
    void Report_Chapter(int level) override { chapters.push_back(level); }
    void Vibrate() override { ++vibrations; }
};

constexpr const char* R = "#D55E00";
constexpr const char* B = "#0072B2";
constexpr const char* G = "#009E73";
constexpr const char* Y = "#F0E442";

// The board alone, with a host that records what the board asks of the game above it.
class BoardTest : public GameWorldTest {
protected:
    void SetUp() override
    {
        GameWorldTest::SetUp();
        DataCenter::Init();
        board = CreateBoardObjects();
        board->host = WeakRef<BoardHost>(&host, host.token);
    }

    void TearDown() override
    {
        Engine::Get().Reset();
        DataCenter::Shutdown();
        GameWorldTest::TearDown();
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

    RecordingHost host;
    MapManager* board = nullptr;
    RecordingDialog* complete = &host.complete;
    RecordingDialog* revive = &host.revive;
    RecordingDialog* fail = &host.fail;
    RecordingDialog* home = &host.home;
};

} // namespace tw::test
