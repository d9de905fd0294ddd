#include "BoardFixture.h"

#include "engine/gfx/ParticleBurst.h"

using namespace tw;
using namespace tw::test;

TEST_F(BoardTest, WinningTheLastLayerStoresTheLevelBeforeTheDialogOpens)
{
    WriteLevel("normal_7", LevelJson(2, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}})}));
    int levelWhenShown = -1;
    complete->onShow = [&] { levelWhenShown = DataCenter::instance->level; };
    Open(Config::GameModel::Normal, 7);
    Move(0, 0, 1, 0);
    Settle();
    EXPECT_EQ(complete->shows, 1);
    EXPECT_EQ(levelWhenShown, 7);
    EXPECT_EQ(Prefs::Instance().GetInt("level"), 7);
}

TEST_F(BoardTest, PuzzleSavesItsGroupPositionAndCompletionStoresZeroAndDone)
{
    WriteLevel("puzzle_2", LevelJson(2, 3, {LayerJson({{0, 0, B, R, 0, 1}, {1, 0, R, "", 0, 1},
                                                       {0, 1, B, R, 0, 2}, {1, 1, R, "", 0, 2},
                                                       {0, 2, B, R, 0, 4}, {1, 2, R, "", 0, 4}})}));
    Open(Config::GameModel::Puzzle, 2);
    Move(0, 0, 1, 0);
    Settle();
    EXPECT_EQ(board->nowGroupIndex, 1);
    Move(0, 1, 1, 1);
    Settle();
    EXPECT_EQ(Prefs::Instance().GetString("ipuzzle"), R"({"puzzles":[{"id":1,"g":2,"cp":false}]})");
    EXPECT_EQ(complete->shows, 0);
    Move(0, 2, 1, 2);
    Settle();
    EXPECT_EQ(Prefs::Instance().GetString("ipuzzle"), R"({"puzzles":[{"id":1,"g":0,"cp":true}]})");
    EXPECT_EQ(complete->shows, 1);
}

TEST_F(BoardTest, ReplayingAPuzzleStartsAgainFromItsFirstGroup)
{
    WriteLevel("puzzle_1", LevelJson(2, 3, {LayerJson({{0, 0, B, R, 0, 1}, {1, 0, R, "", 0, 1},
                                                       {0, 1, B, R, 0, 2}, {1, 1, R, "", 0, 2},
                                                       {0, 2, B, R, 0, 3}, {1, 2, R, "", 0, 3}})}));
    Prefs::Instance().SetString("ipuzzle", R"({"puzzles":[{"id":0,"g":2,"cp":false}]})");
    DataCenter::Init();
    Open(Config::GameModel::Puzzle, 1);
    Settle();
    board->Replay();
    Settle();
    EXPECT_EQ(board->GetNowGroup(), 1);
    EXPECT_EQ(board->needDealLists, (std::vector<std::string>{"0_0", "1_0"}));
    EXPECT_EQ(Prefs::Instance().GetString("ipuzzle"), R"({"puzzles":[{"id":0,"g":0,"cp":false}]})");
}

TEST_F(BoardTest, OneReviveThenTheFailDialog)
{
    WriteLevel("normal_1", LevelJson(2, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}})}));
    Open(Config::GameModel::Normal, 1);
    EXPECT_EQ(board->reviewCount, 1);
    board->ShowReview();
    EXPECT_EQ(revive->shows, 1);
    EXPECT_EQ(fail->shows, 0);
    board->ShowReview();
    EXPECT_EQ(revive->shows, 1);
    EXPECT_EQ(fail->shows, 1);
}

TEST_F(BoardTest, AWonLevelsLastLayerLeavesTheBoardWithConfettiBehindTheDialog)
{
    WriteLevel("normal_7", LevelJson(2, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}})}));
    Open(Config::GameModel::Normal, 7);
    const Vec3 rest = At(1, 0)->trans->localPosition();
    Move(0, 0, 1, 0);
    Settle();
    ASSERT_EQ(complete->shows, 1);
    Engine::Get().StepSeconds(0.3);
    int bursting = 0;
    for (int i = 0; i < board->transform().childCount(); ++i) {
        if (auto* burst = board->transform().GetChild(i)->gameObject().GetComponent<ParticleBurst>()) {
            bursting += burst->isPlaying() ? 1 : 0;
        }
    }
    EXPECT_GT(bursting, 0) << "confetti over the board";
    Engine::Get().StepSeconds(0.4);
    Vec3 now = At(1, 0)->trans->localPosition();
    EXPECT_GT(std::abs(now.x - rest.x) + std::abs(now.y - rest.y), 1) << "the pieces fly off";
    Engine::Get().StepSeconds(3);
    for (int i = 0; i < board->transform().childCount(); ++i) {
        EXPECT_EQ(board->transform().GetChild(i)->gameObject().GetComponent<ParticleBurst>(), nullptr)
            << "the confetti is cleared away";
    }
}
