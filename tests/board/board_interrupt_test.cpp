#include "BoardFixture.h"

using namespace tw;
using namespace tw::test;

namespace {

// A wide row of `count` cells in group `g` on row y: a red screw in every blue hole but the
// last, which is a free red hole. Large enough that a puzzle group takes several frames.
std::vector<Cell> Row(int y, int count, int g)
{
    std::vector<Cell> cells;
    for (int x = 0; x < count; ++x) {
        const bool last = x == count - 1;
        cells.push_back({x, y, last ? R : B, last ? "" : R, 0, g});
    }
    return cells;
}

std::string Level(int xCount, std::initializer_list<std::vector<Cell>> rows)
{
    std::vector<Cell> cells;
    for (const auto& row : rows) {
        cells.insert(cells.end(), row.begin(), row.end());
    }
    return LevelJson(xCount, static_cast<int>(rows.size()), {LayerJson(cells)});
}

} // namespace

class InterruptTest : public BoardTest {
protected:
    // Pieces on the board that are not on their way out.
    int LivePieces() const
    {
        int live = 0;
        for (const auto& child : board->screwParent->gameObject().children()) {
            live += child->IsDestroying() ? 0 : 1;
        }
        return live;
    }

    int Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            Engine::Get().Step();
        }
        return n;
    }

    // Three layers of one cell each, so the normal build takes three frames.
    void WriteThreeLayers(const char* name)
    {
        WriteLevel(name, LevelJson(2, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}}), LayerJson({{0, 0, B, R}}),
                                          LayerJson({{0, 0, B, R}})}));
    }
};

TEST_F(InterruptTest, ExitGameWhileALevelIsBuiltStopsTheBuildWithoutCrashing)
{
    struct Case {
        Config::GameModel mode;
        const char* file;
    };
    WriteThreeLayers("normal_1");
    WriteLevel("puzzle_1", Level(60, {Row(0, 60, 0)}));
    for (Case c : {Case{Config::GameModel::Normal, "normal"}, Case{Config::GameModel::Puzzle, "puzzle"}}) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(board->InitMap(c.mode, 1));
        c.mode == Config::GameModel::Puzzle ? board->CreatePuzzle() : board->CreateNormal();
        Frames(2);
        ASSERT_FALSE(board->isReady) << "still building";
        board->ExitGame();
        Frames(120);
        EXPECT_EQ(LivePieces(), 0) << "nothing of the old build is left or added";
        EXPECT_TRUE(board->layers.empty());
        EXPECT_FALSE(board->isReady) << "no stale build marks the closed board ready";
        EXPECT_FALSE(board->waitmoving);
    }
}

TEST_F(InterruptTest, ReplayWhileAGroupIsBuiltBuildsItOnce)
{
    WriteLevel("puzzle_1", Level(60, {Row(0, 60, 0), Row(1, 2, 1)}));
    ASSERT_TRUE(board->InitMap(Config::GameModel::Puzzle, 1));
    board->CreatePuzzle();
    Frames(2);
    ASSERT_FALSE(board->isReady);
    board->Replay();
    Settle();
    EXPECT_EQ(LivePieces(), 60) << "one piece per cell of the group";
    EXPECT_EQ(board->needmatch, 59);
    EXPECT_EQ(board->needmatchTotal, 59);
    EXPECT_EQ(board->needDealLists.size(), 60u);
    EXPECT_TRUE(board->isReady);
}

TEST_F(InterruptTest, ReplayWhileFinishedGroupsAreRebuiltAddsNoFadedPieces)
{
    // Resumed at the third group: the two before it are rebuilt faded over several frames.
    WriteLevel("puzzle_1", Level(30, {Row(0, 30, 0), Row(1, 30, 1), Row(2, 2, 2)}));
    Prefs::Instance().SetString("ipuzzle", R"({"puzzles":[{"id":0,"g":2,"cp":false}]})");
    DataCenter::Init();
    ASSERT_TRUE(board->InitMap(Config::GameModel::Puzzle, 1));
    board->CreatePuzzle();
    for (int i = 0; i < 60 && !board->IsRoutineRunning("RebuildOld"); ++i) {
        Engine::Get().Step();
    }
    ASSERT_TRUE(board->IsRoutineRunning("RebuildOld"));
    board->Replay();
    Settle();
    Frames(30);
    EXPECT_EQ(board->GetNowGroup(), 0);
    EXPECT_EQ(LivePieces(), 30) << "only the first group, which a replay starts from";
    ASSERT_EQ(board->layers.size(), 1u);
    EXPECT_EQ(board->layers[0].Find(1), nullptr) << "no faded group from the old rebuild";
}

TEST_F(InterruptTest, ANewLevelOpenedWhileOneIsBuiltGetsOnlyItsOwnPieces)
{
    WriteThreeLayers("normal_1");
    WriteLevel("normal_2", LevelJson(2, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}})}));
    ASSERT_TRUE(board->InitMap(Config::GameModel::Normal, 1));
    board->CreateNormal();
    Frames(2);
    ASSERT_TRUE(board->InitMap(Config::GameModel::Normal, 2));
    board->CreateNormal();
    Settle();
    Frames(10);
    EXPECT_EQ(board->layers.size(), 1u) << "no layer of the old level";
    EXPECT_EQ(LivePieces(), 2);
    EXPECT_EQ(board->needmatch, 1);
}

TEST_F(InterruptTest, ReplayDuringTheCameraMoveKeepsTheNewBuildWaiting)
{
    // The old group's camera move would end while the new one is still being built.
    WriteLevel("puzzle_1", Level(60, {Row(0, 60, 0), Row(3, 60, 0), Row(6, 60, 0)}));
    ASSERT_TRUE(board->InitMap(Config::GameModel::Puzzle, 1));
    board->CreatePuzzle();
    while (!board->isReady) {
        Engine::Get().Step();
    }
    Frames(20); // most of the 0.4 s move
    board->Replay();
    Frames(6);
    EXPECT_TRUE(board->waitmoving) << "the new build is still under way";
    EXPECT_FALSE(board->isReady);
    while (!board->isReady) {
        Engine::Get().Step();
    }
    Engine::Get().Step();
    EXPECT_TRUE(board->waitmoving) << "the new camera move is under way; the old one's completion is gone";
    Settle();
    EXPECT_EQ(LivePieces(), 180);
}

TEST_F(InterruptTest, ReplayDuringAScrewsFlightIgnoresItsLanding)
{
    WriteLevel("puzzle_1", Level(60, {Row(0, 60, 0)}));
    Open(Config::GameModel::Puzzle, 1);
    Move(0, 0, 59, 0);
    Engine::Get().StepSeconds(0.1);
    board->Replay();
    Engine::Get().StepSeconds(0.35); // the old flight has landed; the new camera move goes on
    EXPECT_TRUE(board->waitmoving);
    EXPECT_FALSE(board->IsRoutineRunning("CheckGameFinish")) << "no end check for the old move";
    EXPECT_EQ(board->cacheScrew, nullptr);
    Settle();
    EXPECT_EQ(board->needmatch, 59);
}

TEST_F(InterruptTest, ReplayAfterTheClearingMoveOpensNoDialogAndAdvancesNothing)
{
    // The end check waits 0.4 s and 0.5 s before it takes the clearing; a replay comes between.
    WriteLevel("puzzle_1", LevelJson(2, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}})}));
    WriteLevel("normal_1", LevelJson(2, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}}),
                                            LayerJson({{0, 0, B, R}, {1, 0, R, ""}})}));
    for (Config::GameModel mode : {Config::GameModel::Puzzle, Config::GameModel::Normal}) {
        SCOPED_TRACE(mode == Config::GameModel::Puzzle ? "puzzle" : "normal");
        Open(mode, 1);
        Move(0, 0, 1, 0);
        Engine::Get().StepSeconds(1.0); // the flight and the first wait; the second wait runs
        ASSERT_FALSE(board->isReady) << "the clearing was taken";
        board->Replay();
        Settle();
        Engine::Get().StepSeconds(2);
        EXPECT_EQ(complete->shows, 0);
        EXPECT_EQ(board->nowLayerIndex, 0);
        EXPECT_EQ(board->nowGroupIndex, 0);
        EXPECT_EQ(board->needmatch, 1) << "the replayed level is untouched";
        EXPECT_TRUE(board->isReady);
        EXPECT_EQ(LivePieces(), mode == Config::GameModel::Puzzle ? 2 : 4);
    }
    EXPECT_EQ(Prefs::Instance().GetString("ipuzzle"), R"({"puzzles":[{"id":0,"g":0,"cp":false}]})");
}

TEST_F(InterruptTest, EndCheckOfAMoveThatWakesWhileTheNextGroupIsBuiltSaysNothing)
{
    // Two quick moves clear the first group: the first move's check takes the clearing, and the
    // second move's check wakes while the next group is still being built, its first cells full.
    const std::vector<Cell> row5{{0, 5, R, ""}, {1, 5, B, R}, {2, 5, G, B}};
    WriteLevel("puzzle_1", Level(60, {row5, Row(0, 60, 1)}));
    Open(Config::GameModel::Puzzle, 1);
    Move(1, 5, 0, 5);
    Engine::Get().StepSeconds(0.52);
    Move(2, 5, 1, 5);
    bool noticeShown = false;
    for (int i = 0; i < 240; ++i) {
        Engine::Get().Step();
        noticeShown = noticeShown || host.puzzle.isMoveOutShow;
    }
    ASSERT_EQ(board->GetNowGroup(), 1);
    EXPECT_TRUE(board->isReady);
    EXPECT_FALSE(noticeShown) << "the next group has a move: no out-of-moves notice";
}

TEST_F(InterruptTest, APauseInTheLastSecondHoldsTheWinAndLeavingClosesTheResults)
{
    // The pause comes while the last screw flies (before the first wait) or after the clearing
    // was taken (in the second wait); the player then resumes, goes home or replays.
    WriteLevel("normal_1", LevelJson(2, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}})}));
    enum class Then { Resume, Home, Replay };
    struct Case {
        double pauseAfter;
        Then then;
    };
    for (Case c : {Case{0.2, Then::Resume}, Case{1.0, Then::Resume}, Case{0.2, Then::Home}, Case{1.0, Then::Home},
                   Case{0.2, Then::Replay}, Case{1.0, Then::Replay}}) {
        SCOPED_TRACE(testing::Message() << "paused " << c.pauseAfter << " s after the move, then "
                                        << static_cast<int>(c.then));
        Open(Config::GameModel::Normal, 1);
        const int shown = complete->shows;
        const int closings = host.resultClosings;
        Move(0, 0, 1, 0);
        Engine::Get().StepSeconds(c.pauseAfter);
        board->Pause(PauseReason::Settings);
        Engine::Get().StepSeconds(3);
        EXPECT_EQ(complete->shows, shown) << "no win behind the pause dialog";
        switch (c.then) {
        case Then::Resume:
            board->Resume(PauseReason::Settings);
            Engine::Get().StepSeconds(1);
            EXPECT_EQ(complete->shows, shown + 1) << "the held win comes once play resumes";
            continue;
        case Then::Home: board->ExitGame(); break;
        case Then::Replay: board->Replay(); break;
        }
        EXPECT_EQ(host.resultClosings, closings + 1);
        Engine::Get().StepSeconds(3);
        EXPECT_EQ(complete->shows, shown) << "the end check ended with the board";
        EXPECT_FALSE(board->IsRoutineRunning("CheckGameFinish"));
    }
}
