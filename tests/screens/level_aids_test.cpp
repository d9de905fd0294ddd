/*
 * Plays small levels on the level screen and checks the title, the bottom bar, the auto-step and
 * swap aids and the pause button. A test starts a level with Play, sets the player's props if it
 * needs any, clicks, and then compares the board, the profile and the toasts. The last test starts
 * a second level to see that nothing of the first runs on.
 */
#include "ScreenFixture.h"

#include "src/kit/Tips.h"
#include "tests/platform/LogCapture.h"

using namespace tw;
using namespace tw::test;

TEST_F(ScreenTest, LevelTitleIsTheLocalisedWordFollowedDirectlyByTheNumber)
{
    Play(7);
    EXPECT_EQ(TextOf(normal->levelTxt), "Level 7");
    EXPECT_EQ(board->mapIndex, 7);
}

TEST_F(ScreenTest, BottomBarAndProgressFollowTheBoard)
{
    Play(1);
    EXPECT_TRUE(normal->bottom->activeSelf());
    EXPECT_EQ(TextOf(normal->progressTxt), "0/2");
    EXPECT_FLOAT_EQ(normal->progressSlider->maxValue(), 2);
    // The flag is set by hand to stand for a rebuild, and RefreshUI then works the bar out again
    // from it.
    board->isReady = false;
    normal->RefreshUI();
    EXPECT_FALSE(normal->bottom->activeSelf()) << "no aids while the board is rebuilt";
}

TEST_F(ScreenTest, AutoStepWithoutPropsUsesNothingAndSaysSo)
{
    Play(1);
    LogCapture log;
    // Toasts may already be listed, so the test looks for one more than before rather than for a
    // fixed count.
    const auto toasts = Tips::Shown().size();
    Click(normal->gameObject(), "ClickAuto");
    EXPECT_FALSE(board->isAutoStep);
    EXPECT_FALSE(normal->IsRoutineRunning("StartAutoStep"));
    EXPECT_EQ(DataCenter::instance->autoStep, 0);
    ASSERT_EQ(Tips::Shown().size(), toasts + 1);
    EXPECT_EQ(Tips::Shown().back(), "No props left");
    EXPECT_TRUE(log.Contains("no auto-step props left"));
}

TEST_F(ScreenTest, AutoStepTapWhileOneRunsIsIgnored)
{
    Play(1);
    // Two props are given so that the second tap has one to spend. With a single prop the tap
    // could be refused merely for want of props.
    DataCenter::instance->AddAutoStep(2);
    Click(normal->gameObject(), "ClickAuto");
    // After 3.5 s the badge has gone from 15 to 12. A restart by the second tap would put it back
    // to 15.
    Engine::Get().StepSeconds(3.5);
    Click(normal->gameObject(), "ClickAuto");
    EXPECT_EQ(DataCenter::instance->autoStep, 1);
    EXPECT_EQ(TextOf(normal->btnAutoProgressTxt), "12") << "the running prop goes on";
    EXPECT_EQ(TextOf(normal->autoCountTxt), "1") << "the counter follows the profile";
}

TEST_F(ScreenTest, SwapWithoutPropsLeavesTheBoardAlone)
{
    Play(1);
    const std::string before = board->GetBlock(0, 0)->mapItem->key;
    const auto toasts = Tips::Shown().size();
    Click(normal->gameObject(), "ClickSwap");
    // A second of play gives a swap, had one begun, time to show on the board.
    Engine::Get().StepSeconds(1);
    EXPECT_EQ(board->GetBlock(0, 0)->mapItem->key, before);
    EXPECT_EQ(Tips::Shown().size(), toasts + 1);
    EXPECT_FALSE(board->waitmoving);
}

TEST_F(ScreenTest, PauseOpensTheSettingsAndNotesTheTap)
{
    Play(1);
    // Lets game time move on from the start of the level, so that an idle time equal to the
    // current time must come from the tap.
    Engine::Get().StepSeconds(2);
    Click(normal->gameObject(), "ClickPasue");
    EXPECT_EQ(settings->shows, 1);
    EXPECT_TRUE(settings->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(board->idleTime, Time::time);
}

TEST_F(ScreenTest, ShowingTheNextLevelEndsThePreviousCountdowns)
{
    Play(1);
    normal->ShowMoveOut(true);
    DataCenter::instance->AddAutoStep(1);
    Click(normal->gameObject(), "ClickAuto");
    // Both countdowns are running when the second level starts. One that survived could open the
    // revive offer or keep stepping on the new board.
    Play(2);
    EXPECT_FALSE(normal->isMoveOutShow);
    EXPECT_FLOAT_EQ(normal->outmoves->localScale().x, 0);
    EXPECT_FALSE(normal->btnAutoProgress->gameObject().parentObject()->activeSelf());
    EXPECT_FALSE(normal->IsRoutineRunning("MoveOutTip"));
    EXPECT_FALSE(normal->IsRoutineRunning("StartAutoStep"));
    EXPECT_EQ(TextOf(normal->timeoutTxt), "04:59");
}
