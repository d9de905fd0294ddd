/*
 * Steps engine time by exact amounts and reads the countdowns of the level screen: the five-minute
 * level timer, the twelve-second out-of-moves notice and the fifteen-second auto-step badge. The
 * first two show a second less than their length at once, so they stand at zero for a full second
 * before the level is lost. Tests often step an extra half second first, which puts later readings
 * between ticks, where a small rounding of frame times cannot change the number. The parameterised
 * test at the end holds the two losing clocks under three kinds of advert.
 */
#include "ScreenFixture.h"

#include "engine/ui/Image.h"

using namespace tw;
using namespace tw::test;

namespace {
void StepSeconds(double seconds) { Engine::Get().StepSeconds(seconds); }
} // namespace

TEST_F(ScreenTest, LevelTimerShowsOneSecondShortAtOnceAndLosesAfterFiveUnpausedMinutes)
{
    Play(1);
    EXPECT_EQ(TextOf(normal->timeoutTxt), "04:59");
    // Sets the readings midway between ticks. The unpaused time is 0.5 + 60 + 239 = 299.5 s when
    // 00:00 is read, and one more second passes 300 and loses the level.
    StepSeconds(0.5);
    board->Pause(PauseReason::Settings);
    StepSeconds(40);
    EXPECT_EQ(TextOf(normal->timeoutTxt), "04:59") << "a paused level keeps its time";
    board->Resume(PauseReason::Settings);
    // No pause reason is set here, so the unready board alone has to stop the clock.
    board->isReady = false;
    StepSeconds(40);
    EXPECT_EQ(TextOf(normal->timeoutTxt), "04:59") << "a board being rebuilt keeps its time";
    board->isReady = true;
    StepSeconds(60);
    EXPECT_EQ(TextOf(normal->timeoutTxt), "03:59");
    StepSeconds(239);
    EXPECT_EQ(TextOf(normal->timeoutTxt), "00:00");
    EXPECT_FALSE(revive->gameObject().activeSelf());
    StepSeconds(1);
    EXPECT_TRUE(revive->gameObject().activeSelf()) << "300 unpaused seconds lose the level";
}

TEST_F(ScreenTest, StartTimerRestartsTheClockAtFullLength)
{
    Play(1);
    // 100 full seconds off the 299 first shown leave 199, which reads 03:19.
    StepSeconds(100.5);
    EXPECT_EQ(TextOf(normal->timeoutTxt), "03:19");
    normal->StartTimer();
    EXPECT_EQ(TextOf(normal->timeoutTxt), "04:59");
}

TEST_F(ScreenTest, OutOfMovesCountdownShowsElevenAtOnceAndStandsStillWhilePaused)
{
    Play(1);
    normal->ShowMoveOut(true);
    EXPECT_EQ(TextOf(normal->outmovesTxt), "11s");
    StepSeconds(0.5);
    board->Pause(PauseReason::Settings);
    StepSeconds(20);
    EXPECT_EQ(TextOf(normal->outmovesTxt), "11s");
    board->Resume(PauseReason::Settings);
    // Unpaused time is now 3.5 s, so three ticks have taken 11 down to 8. The 20 paused seconds do
    // not count.
    StepSeconds(3);
    EXPECT_EQ(TextOf(normal->outmovesTxt), "8s");
    EXPECT_FLOAT_EQ(normal->outmoves->localScale().x, 1) << "the notice has popped up";

    normal->ShowMoveOut(true);
    EXPECT_EQ(TextOf(normal->outmovesTxt), "8s") << "a running countdown is not restarted";
    // Brings the unpaused time to 11.5 s, where 0 is on show. The next second passes 12 and opens
    // the revive offer.
    StepSeconds(8);
    EXPECT_EQ(TextOf(normal->outmovesTxt), "0s");
    EXPECT_FALSE(revive->gameObject().activeSelf());
    StepSeconds(1);
    EXPECT_TRUE(revive->gameObject().activeSelf()) << "12 unpaused seconds lose the level";
    EXPECT_FALSE(normal->isMoveOutShow);
    EXPECT_FLOAT_EQ(normal->outmoves->localScale().x, 1) << "the notice stays until the board withdraws it";
}

TEST_F(ScreenTest, WithdrawnOutOfMovesNoticeShrinksAndItsCountdownEnds)
{
    Play(1);
    normal->ShowMoveOut(true);
    StepSeconds(2);
    normal->ShowMoveOut(false);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(normal->outmoves->localScale().x, 0);
    EXPECT_FALSE(normal->IsRoutineRunning("MoveOutTip"));
    // Longer than the whole countdown, so one still running in secret would have opened the offer
    // by now.
    StepSeconds(20);
    EXPECT_FALSE(revive->gameObject().activeSelf());
}

TEST_F(ScreenTest, AutoStepBadgeCountsFifteenDownToOneWithItsRingThenGoes)
{
    Play(1);
    DataCenter::instance->AddAutoStep(1);
    Click(normal->gameObject(), "ClickAuto");
    EXPECT_EQ(DataCenter::instance->autoStep, 0);
    EXPECT_TRUE(board->isAutoStep);
    // The ring's parent holds the whole badge and is what gets switched on and off.
    GameObject* badge = normal->btnAutoProgress->gameObject().parentObject();
    ASSERT_TRUE(badge->activeSelf());
    StepSeconds(0.5);

    std::vector<std::string> shown;
    std::vector<float> fills;
    for (int second = 0; second < 15; ++second) {
        shown.push_back(TextOf(normal->btnAutoProgressTxt));
        fills.push_back(normal->btnAutoProgress->fillAmount());
        if (second == 4) {
            // A pause holds the prop where it is.
            board->Pause(PauseReason::Settings);
            StepSeconds(10);
            EXPECT_EQ(TextOf(normal->btnAutoProgressTxt), "10");
            board->Resume(PauseReason::Settings);
        }
        StepSeconds(1);
    }
    std::vector<std::string> expected;
    for (int n = 15; n >= 1; --n) expected.push_back(std::to_string(n));
    EXPECT_EQ(shown, expected);
    EXPECT_FLOAT_EQ(fills.front(), 1.0f);
    // The ring shows the number over 15, so it starts at 15/15 and is at 1/15 beside the last 1.
    EXPECT_FLOAT_EQ(fills.back(), 1.0f / 15);
    StepSeconds(0.1);
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_FALSE(board->isAutoStep);
}

TEST_F(ScreenTest, TheClockTurnsRedAndBeatsForItsLastTenSeconds)
{
    Play(1);
    // 289 full seconds off the 299 first shown leave 10, the first reading in the hurried colour.
    StepSeconds(289.5);
    EXPECT_EQ(TextOf(normal->timeoutTxt), "00:10");
    EXPECT_EQ(normal->timeoutTxt->color().r, GameNormalView::HurryColor.r);
    EXPECT_EQ(normal->timeoutTxt->color().g, GameNormalView::HurryColor.g);
    float largest = 0;
    int atRest = 0;
    // The beat is shorter than a second, so the scale is sampled on each frame: the largest value
    // shows the beat, and the frames at exactly 1 show the rest between beats.
    for (int frame = 0; frame < 60; ++frame) {
        Engine::Get().Step();
        float scale = normal->timeoutTxt->transform().localScale().x;
        largest = std::max(largest, scale);
        atRest += scale == 1 ? 1 : 0;
    }
    EXPECT_GT(largest, 1.15f) << "a beat each second";
    EXPECT_GT(atRest, 20) << "and at rest between beats";

    normal->StartTimer();
    EXPECT_EQ(normal->timeoutTxt->color().g, 1) << "a full clock is white again";
}

// The stand-in advert let game time run beneath it: a video for an ad hole cost its 5 s of the
// level timer, and an app-open advert over a level ate the timer too.
struct AdvertOverLevelCase {
    const char* name;
    // A plain function pointer, so a case can use a lambda only if it captures nothing. The cases
    // below reach the adverts through AdManager's static members.
    void (*show)();
};

class AdvertOverLevelTest : public ScreenTest, public ::testing::WithParamInterface<AdvertOverLevelCase> {};

TEST_P(AdvertOverLevelTest, TheLevelClocksStandStillUnderAnAdvertAndRunOnAfter)
{
    InstallAds("fill");
    Play(1);
    // Keeps the advert up until the test lets it go, so the 20 seconds below pass entirely beneath
    // it.
    LocalAdsProvider::Installed()->SetAutoClose(false);
    normal->ShowMoveOut(true);
    ASSERT_EQ(TextOf(normal->timeoutTxt), "04:59");
    ASSERT_EQ(TextOf(normal->outmovesTxt), "11s");
    GetParam().show();
    for (int frame = 0; frame < 60 && !LocalAdsProvider::Installed()->IsShowing(); ++frame) {
        Engine::Get().Step(); // the app-open and interstitial adverts load first, in 0.1 s
    }
    ASSERT_TRUE(LocalAdsProvider::Installed()->IsShowing());
    // More than the 12 s of the out-of-moves countdown, so if that ran under the advert the level
    // would be lost here.
    StepSeconds(20);
    EXPECT_EQ(TextOf(normal->timeoutTxt), "04:59");
    EXPECT_EQ(TextOf(normal->outmovesTxt), "11s");
    EXPECT_FALSE(revive->gameObject().activeSelf());

    LocalAdsProvider::Installed()->SetAutoClose(true);
    // Steps frame by frame and stops as soon as the advert is gone, so little game time passes
    // before the exact 3.2 s that follow.
    for (int frame = 0; frame < 60 && LocalAdsProvider::Installed()->IsShowing(); ++frame) {
        Engine::Get().Step();
    }
    ASSERT_FALSE(LocalAdsProvider::Installed()->IsShowing());
    // Three ticks on both clocks: 11 goes to 8 and 04:59 to 04:56. The extra 0.2 s keeps the
    // reading off the tick itself.
    StepSeconds(3.2);
    EXPECT_EQ(TextOf(normal->outmovesTxt), "8s") << "the countdown runs on where it was";
    EXPECT_EQ(TextOf(normal->timeoutTxt), "04:56");
}

// The last argument names each case after its format, so a failure tells which kind of advert let
// the clocks run.
INSTANTIATE_TEST_SUITE_P(Formats, AdvertOverLevelTest,
                         ::testing::Values(AdvertOverLevelCase{"Rewarded", [] { AdManager::ShowReward([] {}); }},
                                           AdvertOverLevelCase{"AppOpen", [] { AdManager::instance->LoadOpen(true); }},
                                           AdvertOverLevelCase{"Interstitial", [] { AdManager::ShowInsert(); }}),
                         [](const auto& param) { return std::string(param.param.name); });
