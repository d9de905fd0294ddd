// The board with the real level screens and the game's host around it: what the player sees
// of the board's moves, timers and dialogs.
#include "BoardScreensFixture.h"

#include "engine/input/Input.h"
#include "src/kit/LocalInit.h"
#include "src/kit/Tips.h"
#include "tests/platform/LogCapture.h"

using namespace tw;
using namespace tw::test;

namespace {
// One frame at 60 a second, added to waits so that a timer ending exactly on the boundary has
// surely been stepped past.
constexpr double Frame = 1.0 / 60;
} // namespace

TEST_F(BoardScreensTest, ClearingALayerActivatesTheNextOneAfterItsFlightAndWaits)
{
    // Each cell gives x, y, the hole's colour and the screw's colour, with an empty string for no
    // screw. In all three layers the red screw in the blue hole has one place to go, the red hole
    // beside it, so a single move finishes a layer.
    WriteLevel("normal_1", LevelJson(3, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}, {2, 0, B, ""}}),
                                            LayerJson({{0, 0, B, R}, {1, 0, R, ""}}),
                                            LayerJson({{0, 0, B, R}, {1, 0, R, ""}})}));
    Open(Config::GameModel::Normal, 1);
    // A weak reference, because the test has to see the piece being destroyed; a plain pointer
    // would dangle.
    WeakRef<GameObject> oldPiece(At(0, 0)->obj);
    ScrewItem* next = board->layers[1].Find(0)->Find("0_0")->get()->screwItem.Get();
    EXPECT_FALSE(next->canAction);

    Move(0, 0, 1, 0);                    // the flight takes 0.4 s
    // These 1.3 seconds end just as the layer changes: the index is already 1, but the board is
    // not ready and still counts as moving.
    Engine::Get().StepSeconds(0.4 + 0.4 + 0.5); // flight, end check, pause before the layer goes
    EXPECT_EQ(board->nowLayerIndex, 1);
    EXPECT_FALSE(board->isReady);
    EXPECT_TRUE(board->waitmoving);
    EXPECT_TRUE(normalView->IsRoutineRunning("TimeOut")) << "the level timer restarts for the new layer";

    Engine::Get().StepSeconds(0.5 + Frame);
    EXPECT_FALSE(oldPiece) << "the cleared layer's pieces are gone after their 0.5 s flight";
    EXPECT_FALSE(board->layers[0].Find(0)->Find("0_0")->get()->obj) << "its block, still listed, knows";
    EXPECT_FALSE(next->canAction);

    // The 0.5 seconds already waited and these 0.3 make up the 0.8 after which the new layer
    // accepts moves.
    Engine::Get().StepSeconds(0.3);
    EXPECT_TRUE(board->isReady) << "0.8 s after the flight began";
    EXPECT_TRUE(next->canAction);
    EXPECT_EQ(board->needmatch, 1);
    // Layer 2 is still hidden while layer 1 is in play. The colour is a float, hence the
    // tolerance.
    EXPECT_NEAR(board->layers[2].Find(0)->Find("0_0")->get()->screwItem->keySR->color().a, 0.2f, 1e-5)
        << "a hidden layer's fade depends on its own index, whichever layer is in play";
}

TEST_F(BoardScreensTest, RunningOutOfMovesStartsTheNoticeUnlessAnAdHoleIsOpen)
{
    // After the only move, the free blue hole has no blue screw left to take: no move remains.
    const std::string level = LevelJson(4, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}, {2, 0, G, Y},
                                                          {3, 0, Y, G}, {0, 1, "", "", 1}})});
    WriteLevel("normal_1", level);
    Open(Config::GameModel::Normal, 1);
    Move(0, 0, 1, 0);
    // Lets the move and the checks after it finish, since the notice is not there straight after
    // the move.
    Settle();
    EXPECT_TRUE(normalView->isMoveOutShow);
    EXPECT_TRUE(normalView->IsRoutineRunning("MoveOutTip"));

    // Opens the same level again for the opposite case. The notice is put away by hand first, so
    // one seen at the end could only come from this second move.
    Open(Config::GameModel::Normal, 1);
    normalView->ShowMoveOut(false);
    // Unlocks the hole directly, with no advert involved. In the first half the same hole stayed
    // locked and did not count as a move.
    board->GetBlock(0, 1)->mapItem->locked = false;
    Move(0, 0, 1, 0);
    Settle();
    EXPECT_FALSE(normalView->isMoveOutShow) << "an open ad hole is a move";
}

TEST_F(BoardScreensTest, OutOfMovesCountdownEndsInTheReviveOffer)
{
    WriteLevel("normal_1", LevelJson(4, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}, {2, 0, G, Y}, {3, 0, Y, G}})}));
    Open(Config::GameModel::Normal, 1);
    Move(0, 0, 1, 0);
    Settle();
    ASSERT_TRUE(normalView->isMoveOutShow);
    // The two waits close in on the limit of 12 seconds: at 11 the offer must not have opened, at
    // 12.1 it must have opened exactly once.
    Engine::Get().StepSeconds(11);
    EXPECT_EQ(revive->shows, 0);
    Engine::Get().StepSeconds(1.1);
    EXPECT_EQ(revive->shows, 1) << "12 unpaused seconds after the notice";
}

TEST_F(BoardScreensTest, ExitGameGoesHomeAndClearsTheBoard)
{
    WriteLevel("normal_1", LevelJson(2, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}})}));
    Open(Config::GameModel::Normal, 1);
    board->ExitGame();
    // The results are read one frame after the exit, not straight after the call.
    Engine::Get().Step();
    EXPECT_FALSE(board->isGameing);
    EXPECT_EQ(home->shows, 1);
    EXPECT_FALSE(normalView->gameObject().activeSelf());
    EXPECT_EQ(board->screwParent->childCount(), 0);
}

TEST_F(BoardScreensTest, SwapTwoWithoutAPairKeepsThePropAndSaysSo)
{
    // Swapping the two screws would bring blue home to the first hole but leave red in the green
    // one, so they are no pair.
    WriteLevel("normal_1", LevelJson(3, 1, {LayerJson({{0, 0, B, R}, {1, 0, G, B}, {2, 0, R, ""}})}));
    assets.Write("lang/Language_En.txt", "Nomatchingfound==No pair to swap\r\n");
    LocalInit::Init(SystemLanguage::English, true);
    DataCenter::instance->AddSwap(1);
    Open(Config::GameModel::Normal, 1);
    // Only the growth of the list is compared, so toasts shown earlier do not disturb the test.
    auto toasts = Tips::Shown().size();
    board->SwapTwo();
    EXPECT_EQ(DataCenter::instance->swap, 1);
    ASSERT_EQ(Tips::Shown().size(), toasts + 1);
    EXPECT_EQ(Tips::Shown().back(), "No pair to swap");
    EXPECT_FALSE(board->waitmoving);
}

TEST_F(BoardScreensTest, ReviveOpensTheAdHoleOnceTheCameraArrives)
{
    WriteLevel("normal_1", LevelJson(3, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}, {2, 0, "", "", 1}})}));
    Open(Config::GameModel::Normal, 1);
    // An arbitrary value other than zero, so that the check below proves the revive resets it.
    board->clickCount = 9;
    board->Revivew();
    EXPECT_EQ(board->clickCount, 0);
    EXPECT_TRUE(normalView->IsRoutineRunning("TimeOut"));
    EXPECT_TRUE(At(2, 0)->mapItem->locked);
    // The hole is still locked right after the call and opens once 0.4 seconds and a frame have
    // passed, when its advert mark is hidden too.
    Engine::Get().StepSeconds(0.4 + 1.0 / 60);
    EXPECT_FALSE(At(2, 0)->mapItem->locked);
    EXPECT_FALSE(At(2, 0)->screwItem->ads->activeSelf());
}

TEST_F(BoardScreensTest, ReviveWithoutAnAdHoleOnlyRestartsTheTimer)
{
    WriteLevel("normal_1", LevelJson(2, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}})}));
    Open(Config::GameModel::Normal, 1);
    // Capturing starts after the level is open, so the message found, which says that no ad hole
    // was found, comes from the revive.
    LogCapture log;
    board->Revivew();
    EXPECT_TRUE(log.Contains("没有找到广告孔位"));
    EXPECT_TRUE(normalView->IsRoutineRunning("TimeOut"));
}

namespace {

// Opens a level with a locked ad hole at (2, 0). Input is static state shared by all tests, so it
// is reset before and after each one.
class AdHoleTapTest : public BoardScreensTest {
protected:
    void SetUp() override
    {
        BoardScreensTest::SetUp();
        Input::Reset();
        WriteLevel("normal_1", LevelJson(3, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}, {2, 0, "", "", 1}})}));
        Open(Config::GameModel::Normal, 1);
    }
    void TearDown() override
    {
        Input::Reset();
        BoardScreensTest::TearDown();
    }
};

} // namespace

TEST_F(AdHoleTapTest, ACameraDragThatStartsOnALockedAdHoleOpensNoAdvert)
{
    // The pointer ends `slop` pixels to the right of the remembered press at (100, 100). Distances
    // of 9 and 40 count as a drag, while the 6 tried below is still a tap, so the limit lies
    // between 6 and 9.
    for (float slop : {9.0f, 40.0f}) {
        board->cachepos = {100, 100, 0};
        Input::Feed({PointerEvent::Type::Move, {100 + slop, 100}});
        // Fed events are queued for a frame, so one is begun before the tap looks at the pointer.
        Input::BeginFrame();
        LogCapture log;
        At(2, 0)->screwItem->OnTap();
        EXPECT_FALSE(log.Contains("ads:")) << "no advert asked for after a " << slop << " pixel drag";
    }
    board->cachepos = {100, 100, 0};
    Input::Feed({PointerEvent::Type::Move, {106, 100}});
    Input::BeginFrame();
    LogCapture log;
    At(2, 0)->screwItem->OnTap();
    // With no advert service installed, this line is the sign that the tap got as far as asking
    // for one.
    EXPECT_TRUE(log.Contains("ads: no advert service, reward not granted")) << "a tap still asks for the advert";
}
