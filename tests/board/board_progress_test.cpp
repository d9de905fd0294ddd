#include "BoardFixture.h"

#include "engine/gfx/ParticleBurst.h"

using namespace tw;
using namespace tw::test;

namespace {
constexpr double Frame = 1.0 / 60;
}

TEST_F(BoardTest, ClearingALayerActivatesTheNextOneAfterItsFlightAndWaits)
{
    WriteLevel("normal_1", LevelJson(3, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}, {2, 0, B, ""}}),
                                            LayerJson({{0, 0, B, R}, {1, 0, R, ""}}),
                                            LayerJson({{0, 0, B, R}, {1, 0, R, ""}})}));
    Open(Config::GameModel::Normal, 1);
    WeakRef<GameObject> oldPiece(At(0, 0)->obj);
    ScrewItem* next = board->layers[1].Find(0)->Find("0_0")->get()->screwItem.Get();
    EXPECT_FALSE(next->canAction);

    Move(0, 0, 1, 0);                    // the flight takes 0.4 s
    Engine::Get().StepSeconds(0.4 + 0.4 + 0.5); // flight, end check, pause before the layer goes
    EXPECT_EQ(board->nowLayerIndex, 1);
    EXPECT_FALSE(board->isReady);
    EXPECT_TRUE(board->waitmoving);
    EXPECT_TRUE(normalView->IsRoutineRunning("TimeOut")) << "the level timer restarts for the new layer";

    Engine::Get().StepSeconds(0.5 + Frame);
    EXPECT_FALSE(oldPiece) << "the cleared layer's pieces are gone after their 0.5 s flight";
    EXPECT_FALSE(board->layers[0].Find(0)->Find("0_0")->get()->obj) << "its block, still listed, knows";
    EXPECT_FALSE(next->canAction);

    Engine::Get().StepSeconds(0.3);
    EXPECT_TRUE(board->isReady) << "0.8 s after the flight began";
    EXPECT_TRUE(next->canAction);
    EXPECT_EQ(board->needmatch, 1);
    EXPECT_NEAR(board->layers[2].Find(0)->Find("0_0")->get()->screwItem->keySR->color().a, 0.2f, 1e-5)
        << "a hidden layer's fade depends on its own index, whichever layer is in play";
}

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

TEST_F(BoardTest, RunningOutOfMovesStartsTheNoticeUnlessAnAdHoleIsOpen)
{
    // After the only move, the free blue hole has no blue screw left to take: no move remains.
    const std::string level = LevelJson(4, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}, {2, 0, G, Y},
                                                          {3, 0, Y, G}, {0, 1, "", "", 1}})});
    WriteLevel("normal_1", level);
    Open(Config::GameModel::Normal, 1);
    Move(0, 0, 1, 0);
    Settle();
    EXPECT_TRUE(normalView->isMoveOutShow);
    EXPECT_TRUE(normalView->IsRoutineRunning("MoveOutTip"));

    Open(Config::GameModel::Normal, 1);
    normalView->ShowMoveOut(false);
    board->GetBlock(0, 1)->mapItem->locked = false;
    Move(0, 0, 1, 0);
    Settle();
    EXPECT_FALSE(normalView->isMoveOutShow) << "an open ad hole is a move";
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

TEST_F(BoardTest, OutOfMovesCountdownEndsInTheReviveOffer)
{
    WriteLevel("normal_1", LevelJson(4, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}, {2, 0, G, Y}, {3, 0, Y, G}})}));
    Open(Config::GameModel::Normal, 1);
    Move(0, 0, 1, 0);
    Settle();
    ASSERT_TRUE(normalView->isMoveOutShow);
    Engine::Get().StepSeconds(11);
    EXPECT_EQ(revive->shows, 0);
    Engine::Get().StepSeconds(1.1);
    EXPECT_EQ(revive->shows, 1) << "12 unpaused seconds after the notice";
}

TEST_F(BoardTest, ExitGameGoesHomeAndClearsTheBoard)
{
    WriteLevel("normal_1", LevelJson(2, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}})}));
    Open(Config::GameModel::Normal, 1);
    board->ExitGame();
    Engine::Get().Step();
    EXPECT_FALSE(board->isGameing);
    EXPECT_EQ(home->shows, 1);
    EXPECT_FALSE(normalView->gameObject().activeSelf());
    EXPECT_EQ(board->screwParent->childCount(), 0);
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
