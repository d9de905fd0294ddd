/*
 * Tests the prize wheel from the offer of a spin to the claim of its prize, under a clock, a
 * random seed and frames that the tests control. A spin starts from the free button, from an
 * advert or by calling SpinAnim directly. The wheel then slows down, snaps to a sector and raises
 * the win panel, and the prize reaches DataCenter when it is claimed. FramesToWin steps through
 * that path, while StopAt cuts it short at a chosen angle. Which button is offered depends on the
 * LastSpinTime text in Prefs compared with the clock, so many tests move one or the other between
 * showings.
 */
#include "engine/core/Random.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Culture.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Text.h"
#include "src/screens/meta/SpinWheelView.h"
#include "tests/platform/LogCapture.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/SourceFiles.h"

#include <cmath>

namespace tw::test {
namespace {

// The real wheel over the cut-down main scene, on a clock that stands at 5 March 2026, 9:00.
class SpinWheelViewTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        Clock::Set(Start);
        // A fixed seed makes the random parts of a spin the same on every run.
        Random::InitState(7);
        GameObject* canvas = CreateUIObject("Canvas", nullptr);
        canvas->AddComponent<Canvas>();
        view = SpinWheelView::Build(&canvas->transform());
        views->spinWheelView = view;
        view->gameObject().SetActive(false);
    }

    void TearDown() override
    {
        // The clock and the language override are shared by the whole process, so they are put
        // back here and do not leak into later tests.
        Clock::UseSystem();
        SystemInfo::SetLanguageOverride(std::nullopt);
        ScreenTest::TearDown();
    }

    void Show() { ViewBase::Open(view); }
    bool FreeShown() const { return view->freeSpinButton->gameObject().activeSelf(); }
    bool AdvertShown() const { return view->spinADButton->gameObject().activeSelf(); }
    bool WinShown() const { return view->winObj->activeSelf(); }

    // Frames until the win panel is up; -1 when it never comes within 20 s.
    int FramesToWin()
    {
        // A second is 60 frames, so the limit is 1200. The frame is stepped before the look, so
        // success gives at least 1 and callers can test for a result above 0.
        for (int frame = 1; frame <= 20 * 60; ++frame) {
            Engine::Get().Step();
            if (WinShown()) {
                return frame;
            }
        }
        return -1;
    }

    static DataCenter& Data() { return *DataCenter::instance; }

    // The offsets and stored times in the tests below are worked out from this moment.
    static constexpr DateTime Start{2026, 3, 5, 9, 0, 0};
    SpinWheelView* view = nullptr;
};

TEST_F(SpinWheelViewTest, WithNoStoredSpinTheFreeSpinIsOfferedAndTheAdvertSpinIsNot)
{
    Show();
    EXPECT_TRUE(FreeShown());
    EXPECT_FALSE(AdvertShown());
    EXPECT_FALSE(WinShown());
}

TEST_F(SpinWheelViewTest, TheFreeSpinComesBackAfterTwentyFourHoursNotTwentyThree)
{
    Show();
    Click(view->gameObject(), "ClickSpinWithCoins");
    EXPECT_EQ(Prefs::Instance().GetString("LastSpinTime"), "3/5/2026 9:00:00 AM") << "stored before the wheel turns";
    EXPECT_FALSE(FreeShown());
    ASSERT_GT(FramesToWin(), 0);
    // The advert button appears once the prize is claimed, not as soon as the wheel stops.
    Click(view->gameObject(), "OnTapToClaimButton");
    EXPECT_TRUE(AdvertShown());
    view->Hide();

    // The 24 hours run from the stored start of the spin. After 23 hours only the advert is
    // offered, and at exactly 24 the free spin is back, so the limit itself counts as due.
    Clock::Set(Start.AddSeconds(23 * 3600));
    Show();
    EXPECT_FALSE(FreeShown());
    EXPECT_TRUE(AdvertShown());
    view->Hide();

    Clock::Set(Start.AddSeconds(24 * 3600));
    Show();
    EXPECT_TRUE(FreeShown());
    EXPECT_FALSE(AdvertShown());
}

TEST_F(SpinWheelViewTest, AnOpenWheelCountsDownToTheFreeSpinAndOffersItWhenDue)
{
    Show();
    Click(view->gameObject(), "ClickSpinWithCoins");
    ASSERT_GT(FramesToWin(), 0);
    Click(view->gameObject(), "OnTapToClaimButton");
    // Two seconds before the day is over, which the label must show as 00:00:02. The screen stays
    // open, so a single frame has to refresh both the text and the buttons.
    Clock::Set(Start.AddSeconds(24 * 3600 - 2));
    Engine::Get().Step();
    EXPECT_FALSE(FreeShown());
    ASSERT_TRUE(view->nextFreeText->gameObject().activeSelf());
    EXPECT_NE(view->nextFreeText->text().find("00:00:02"), std::string::npos) << view->nextFreeText->text();

    Clock::Set(Start.AddSeconds(24 * 3600));
    Engine::Get().Step();
    EXPECT_TRUE(FreeShown());
    EXPECT_FALSE(AdvertShown());
    EXPECT_FALSE(view->nextFreeText->gameObject().activeSelf());
}

TEST_F(SpinWheelViewTest, TheSpinTimeIsWrittenAndReadInTheDevicesCulture)
{
    SystemInfo::SetLanguageOverride(SystemLanguage::Chinese);
    Show();
    Click(view->gameObject(), "ClickSpinWithCoins");
    EXPECT_EQ(Prefs::Instance().GetString("LastSpinTime"), "2026/3/5 9:00:00");
    view->Hide();
    // Showing the screen again makes it read the stored text back. If the year-first form were not
    // understood, the spin just used could not hold the free button back.
    Show();
    EXPECT_FALSE(FreeShown());
    SystemInfo::SetLanguageOverride(std::nullopt);
}

// One stop of the wheel and what must follow: the angle it settles at, the sector's number,
// whether the prize is swaps, and how many are won.
struct SnapCase {
    float stop;
    float snapped;
    int index;
    bool isSwap;
    int count;
};

TEST_F(SpinWheelViewTest, AStoppedWheelSnapsToTheNearestSectorAndOffersItsPrize)
{
    // Sectors are 45 degrees wide, and the nearest one wins. 200 / 45 is 4.44, which gives sector
    // 4 at 180 degrees, and 350 / 45 is 7.78, which rounds to 8 and wraps to sector 0. Exact
    // halves go to the even sector: 22.5 is 0.5 and falls to 0, while 67.5 is 1.5 and rises to 2.
    const SnapCase cases[] = {
        {200, 180, 4, true, 10}, {350, 0, 0, true, 5},   {22.5f, 0, 0, true, 5},  {67.5f, 90, 2, true, 8},
        {30, 45, 1, false, 2},   {139, 135, 3, false, 3}, {310, 315, 7, false, 6}, {265, 270, 6, true, 15},
    };
    for (const SnapCase& c : cases) {
        SCOPED_TRACE(c.stop);
        Show();
        view->SpinAnim();
        Engine::Get().StepFrames(10);
        LogCapture log;
        ASSERT_TRUE(view->StopAt(c.stop));
        Engine::Get().Step();
        EXPECT_FALSE(WinShown()) << "the snap takes 0.2 s";
        // Mid-snap the wheel is between where it stopped and where it snaps, the short way.
        float mid = view->Angle();
        // On the short way the two parts add up to the whole turn. From 350 to 0 that is 10
        // degrees, whereas a wheel going back through 175 would give 175 + 175. The 0.01 allows
        // for float rounding.
        EXPECT_LE(std::abs(ShortestTurn(c.stop, mid)) + std::abs(ShortestTurn(mid, c.snapped)),
                  std::abs(ShortestTurn(c.stop, c.snapped)) + 0.01f);
        ASSERT_GT(FramesToWin(), 0);
        EXPECT_FLOAT_EQ(view->Angle(), c.snapped);
        EXPECT_EQ(view->index, c.index);
        EXPECT_EQ(view->isSwapReward, c.isSwap);
        EXPECT_EQ(view->rewardCount, c.count);
        EXPECT_EQ(view->rewardWonText->text(), "x" + std::to_string(c.count));
        EXPECT_EQ(view->rewardWonImage->sprite(), c.isSwap ? view->swapSprite : view->timerSprite);
        EXPECT_TRUE(log.Contains("Giving reward to " + std::to_string(c.index)));
        // Claims and hides, so that the next case starts from a wheel at rest with no prize
        // waiting.
        view->OnTapToClaimButton();
        view->Hide();
    }
}

TEST_F(SpinWheelViewTest, ThePrizeIsPaidOnlyByTheClaim)
{
    Show();
    Click(view->gameObject(), "ClickSpinWithCoins");
    Engine::Get().StepFrames(5);
    // 200 degrees snaps to sector 4, whose prize is 10 swaps.
    ASSERT_TRUE(view->StopAt(200));
    ASSERT_GT(FramesToWin(), 0);
    EXPECT_EQ(Data().swap, 0);
    EXPECT_FALSE(view->backButton->interactable) << "the prize waits on the panel";

    Click(view->gameObject(), "OnTapToClaimButton");
    EXPECT_EQ(Data().swap, 10);
    EXPECT_FALSE(WinShown());
    EXPECT_TRUE(view->backButton->interactable);
    // Called directly because the panel with its button is hidden by now. The handler itself has
    // to refuse a second payment.
    view->OnTapToClaimButton();
    EXPECT_EQ(Data().swap, 10) << "once";
}

TEST_F(SpinWheelViewTest, ClosingBeforeTheClaimPaysNothing)
{
    Show();
    Click(view->gameObject(), "ClickSpinWithCoins");
    Engine::Get().StepFrames(5);
    // Snaps to sector 1, whose prize is not swaps, so both amounts are checked below.
    ASSERT_TRUE(view->StopAt(30));
    ASSERT_GT(FramesToWin(), 0);
    // The back button does not answer while a prize waits, so the handler is called directly.
    view->ClickClose();
    Engine::Get().StepSeconds(1);
    EXPECT_EQ(Data().autoStep, 0);
    EXPECT_EQ(Data().swap, 0);
}

TEST_F(SpinWheelViewTest, TheSpinRunsOnUnscaledTimeAndSlowsSteadily)
{
    // Runs one whole spin at the given time scale and returns its length in frames and its final
    // angle. The seed and the starting angle are reset first, so the time scale is all that
    // differs between the two runs. The speed is noted before each step, which makes the first
    // entry the one SpinAnim set.
    auto spin = [&](float timeScale, std::vector<float>& speeds) {
        Random::InitState(11);
        Time::timeScale = timeScale;
        view->SetAngle(0);
        Show();
        // Started inside a frame, as a click is, so the first turn has a frame to measure.
        Engine::Get().Step();
        view->SpinAnim();
        int frames = 0;
        while (!WinShown() && frames < 20 * 60) {
            speeds.push_back(view->animationSpeedVar);
            Engine::Get().Step();
            ++frames;
        }
        // Normal time returns before the claim, so a scale of 0 does not outlive the run.
        Time::timeScale = 1;
        view->OnTapToClaimButton();
        view->Hide();
        return std::pair{frames, view->Angle()};
    };
    std::vector<float> normal, paused;
    auto [framesNormal, angleNormal] = spin(1, normal);
    auto [framesPaused, anglePaused] = spin(0, paused);
    EXPECT_EQ(framesPaused, framesNormal);
    EXPECT_FLOAT_EQ(anglePaused, angleNormal);
    // From the start speed down by the same amount every frame.
    ASSERT_GT(normal.size(), 10u);
    EXPECT_GE(view->decelarationRate, 70);
    EXPECT_LE(view->decelarationRate, 74);
    // The rate is a loss of speed per second, so at 60 frames a second a rate of 72 takes 1.2 off
    // per frame. The first two samples are left out, and the loop ends before the speed drops
    // below zero.
    for (std::size_t i = 2; i + 1 < normal.size() && normal[i + 1] >= 0; ++i) {
        EXPECT_NEAR(normal[i] - normal[i + 1], view->decelarationRate / 60, 0.01f) << i;
    }
}

TEST_F(SpinWheelViewTest, AnAdvertSpinAfterTheFreeOneTurnsTheWheelAgain)
{
    InstallAds("fill");
    Show();
    Click(view->gameObject(), "ClickSpinWithCoins");
    ASSERT_GT(FramesToWin(), 0);
    Click(view->gameObject(), "OnTapToClaimButton");
    ASSERT_TRUE(AdvertShown());
    EXPECT_FALSE(FreeShown());

    Click(view->gameObject(), "ClickSpinWithAD");
    // Gives the advert up to 300 frames, or five seconds, to play and pay. The loop leaves as soon
    // as the wheel turns, so the button checks below see a running spin.
    for (int i = 0; i < 300 && !view->spinning; ++i) {
        Engine::Get().Step();
    }
    ASSERT_TRUE(view->spinning);
    EXPECT_FALSE(view->spinADButton->interactable);
    EXPECT_FALSE(view->backButton->interactable);
    ASSERT_GT(FramesToWin(), 0);
    Click(view->gameObject(), "OnTapToClaimButton");
    EXPECT_TRUE(view->spinADButton->interactable);
    EXPECT_EQ(AdManager::instance->rewardsPaid, 1);
}

TEST_F(SpinWheelViewTest, AnAdvertWithoutItsRewardDoesNotSpin)
{
    InstallAds("noreward");
    // One hour before the fixture's clock, so the advert is on offer without a free spin having to
    // be played first.
    Prefs::Instance().SetString("LastSpinTime", "3/5/2026 8:00:00 AM");
    Show();
    ASSERT_TRUE(AdvertShown());
    Click(view->gameObject(), "ClickSpinWithAD");
    Engine::Get().StepSeconds(3);
    EXPECT_FALSE(view->spinning);
    EXPECT_FALSE(WinShown());
}

// A spin stored while the device clock ran ahead waits one day from now once the clock is
// set right, never the days until the stored time.
TEST_F(SpinWheelViewTest, AStoredSpinTimeInTheFutureWaitsNoMoreThanADay)
{
    // One day ahead, one year ahead, and the last second of the year 9999, where adding a day
    // would run past the calendar's four-digit years.
    const char* const stored[] = {"3/6/2026 9:00:00 AM", "3/5/2027 9:00:00 AM", "12/31/9999 11:59:59 PM"};
    for (const char* time : stored) {
        SCOPED_TRACE(time);
        Clock::Set(Start);
        Prefs::Instance().SetString("LastSpinTime", time);
        Show();
        Engine::Get().Step();
        EXPECT_FALSE(FreeShown());
        // The leading space matters: it rejects a longer wait that merely ends in the same digits,
        // such as 124:00:00.
        EXPECT_NE(view->nextFreeText->text().find(" 24:00:00"), std::string::npos) << view->nextFreeText->text();
        view->Hide();

        Clock::Set(Start.AddSeconds(24 * 3600));
        Show();
        EXPECT_TRUE(FreeShown());
        view->Hide();
    }
}

// The free spin that comes due while an advert spin is on its way stays hidden until the
// spin's prize is claimed: a tap on it mid-spin would do nothing.
TEST_F(SpinWheelViewTest, TheFreeSpinDueDuringAnAdvertSpinWaitsForTheSpinToEnd)
{
    InstallAds("fill");
    // Makes the free spin due at 9:00:01, one second after the fixture's clock. Moving the clock
    // on by two seconds during the advert therefore makes it due before the wheel turns.
    Prefs::Instance().SetString("LastSpinTime", "3/4/2026 9:00:01 AM");
    Show();
    ASSERT_TRUE(AdvertShown());
    Click(view->gameObject(), "ClickSpinWithAD");
    Clock::Set(Start.AddSeconds(2));
    for (int i = 0; i < 300 && !view->spinning; ++i) {
        Engine::Get().Step();
    }
    ASSERT_TRUE(view->spinning);
    EXPECT_FALSE(FreeShown());
    Engine::Get().Step();
    EXPECT_FALSE(FreeShown());
    ASSERT_GT(FramesToWin(), 0);
    // The win panel is up but the prize is unclaimed, which still counts as a spin in progress.
    EXPECT_FALSE(FreeShown());
    Click(view->gameObject(), "OnTapToClaimButton");
    Engine::Get().Step();
    EXPECT_TRUE(FreeShown());
}

// An advert spin whose video ends while the wheel turns, or after the screen was closed, used
// to be dropped: watched, but no spin and no task.
struct OwedSpinCase {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores, and
    // must differ between cases.
    const char* name;
    bool closeScreen;
};

class OwedSpinTest : public SpinWheelViewTest, public ::testing::WithParamInterface<OwedSpinCase> {
protected:
    // Finds the first task of the type and returns its progress, or -1 if the catalogue has none.
    // The test asserts values of at least 0 first, so a missing task cannot pass as a count.
    static int Progress(ITask::TaskType type)
    {
        for (const Task& task : LogicManager::Tasks().tasks) {
            if (task.tType == type) {
                return Data().GetTaskProgress(task.index).pg;
            }
        }
        return -1;
    }
};

TEST_P(OwedSpinTest, AWatchedAdvertSpinTurnsTheWheelOnceItIsFreeAndCountsAtOnce)
{
    logic->config.itask.tasks = {Task{0, 5, ITask::TaskType::Ads, ITask::RewardType::Coin, "coin", 10, "TaskDescAds"},
                                 Task{1, 5, ITask::TaskType::Spinwheel, ITask::RewardType::Coin, "coin", 10,
                                      "TaskDescSpinwheel"}};
    InstallAds("fill");
    Show();
    ASSERT_TRUE(FreeShown());
    const int ads = Progress(ITask::TaskType::Ads);
    const int spins = Progress(ITask::TaskType::Spinwheel);
    ASSERT_GE(ads, 0);
    ASSERT_GE(spins, 0);
    // The free spin is on offer, so the advert button is hidden and its handler is called
    // directly. The branch below then makes the wheel unavailable before the video ends.
    view->ClickSpinWithAD();
    if (GetParam().closeScreen) {
        view->ClickClose();
    } else {
        view->ClickSpinWithCoins();
    }
    Engine::Get().StepSeconds(1.5); // the video plays to its end and pays
    ASSERT_EQ(AdManager::instance->rewardsPaid, 1);
    EXPECT_EQ(Progress(ITask::TaskType::Ads), ads + 1);
    // With the screen closed only the watched spin counts. Otherwise the free spin started above
    // counts as well, which makes two. Both are counted by now, before the watched spin turns the
    // wheel.
    EXPECT_EQ(Progress(ITask::TaskType::Spinwheel), spins + (GetParam().closeScreen ? 1 : 2));

    if (GetParam().closeScreen) {
        Show();
    } else {
        // The free spin has to finish and be claimed first; the frame after that starts the spin
        // still owed.
        ASSERT_GT(FramesToWin(), 0);
        Click(view->gameObject(), "OnTapToClaimButton");
    }
    Engine::Get().Step();
    EXPECT_TRUE(view->spinning) << "the watched spin turns the wheel";
    ASSERT_GT(FramesToWin(), 0);
    Click(view->gameObject(), "OnTapToClaimButton");
    Engine::Get().Step();
    EXPECT_FALSE(view->spinning) << "one video, one spin";
}

INSTANTIATE_TEST_SUITE_P(Cases, OwedSpinTest,
                         ::testing::Values(OwedSpinCase{"WhileTheWheelTurns", false},
                                           OwedSpinCase{"AfterTheScreenClosed", true}),
                         [](const auto& param) { return std::string(param.param.name); });

// The art under the pointer is the prize the wheel pays: for every sector, turn the wheel to it
// and look at which label, icon and wedge sit at the top of the screen.
TEST_F(SpinWheelViewTest, TheSectorUnderThePointerShowsThePrizeItPays)
{
    Show();
    for (std::size_t i = 0; i < SpinWheelView::Prizes.size(); ++i) {
        SCOPED_TRACE(i);
        view->SetAngle(static_cast<float>(i) * SpinWheelView::SectorAngle);
        // Returns the item highest on the canvas, which is where the pointer sits. It starts from
        // the first item, so the list must not be empty.
        auto topmost = [](const auto& items) {
            std::size_t best = 0;
            for (std::size_t k = 0; k < items.size(); ++k) {
                if (RectTransform::Of(items[k]->gameObject())->canvasCenter().y >
                    RectTransform::Of(items[best]->gameObject())->canvasCenter().y) {
                    best = k;
                }
            }
            return items[best];
        };
        const SpinWheelView::Prize& prize = SpinWheelView::Prizes[i];
        EXPECT_EQ(topmost(view->itemRewardTexts)->text(), "x" + std::to_string(prize.count));
        EXPECT_EQ(topmost(view->itemRewardImage)->sprite(), prize.isSwap ? view->swapSprite : view->timerSprite);
        // The wedge fills clockwise from its own top: its middle is half a sector on.
        Transform* wedge = view->center->Find("Sector" + std::to_string(i));
        ASSERT_NE(wedge, nullptr);
        // Angles on screen grow anticlockwise while the wedge fills clockwise, hence the minus. A
        // wedge turned by 22.5 degrees has its middle at 22.5 - 22.5 = 0, straight up.
        // ShortestTurn takes out full turns.
        float middle = SpinWheelView::SectorAngle * 0.5f - wedge->worldAngleZ();
        EXPECT_NEAR(std::abs(ShortestTurn(middle, 0)), 0, 0.01f);
    }
}

TEST(SpinWheelSpeeds, AShippedSpinLastsFourToEightSeconds)
{
    auto speeds = json::Read<SpinWheelView::Speeds>(ReadFile(Source / "assets/config/spinwheel.json"));
    ASSERT_TRUE(speeds);
    // Slowest start against the strongest braking, fastest against the weakest, snap included.
    EXPECT_GE(speeds->minSpeedOfAnimation / 74, 4.0f);
    // Steady braking lasts the start speed divided by the rate: 525 at a rate of 70 would take 7.5
    // s before the snap. The 70 and 74 are the same limits that the steady slowing test sets for
    // the rate.
    EXPECT_LE(speeds->maxSpeedOfAnimation / 70 + SpinWheelView::SnapSeconds, 8.0f);
}

TEST_F(SpinWheelViewTest, ThePrizeLabelsReadUprightAtAnyAngleAndThroughASpin)
{
    // Degrees off upright, folded into (-180, 180].
    auto tilt = [](const Text* label) {
        // fmod keeps the sign, so the result lies between -360 and 360 and one correction is
        // enough: 350 becomes -10, and -190 becomes 170.
        float a = std::fmod(label->transform().worldAngleZ(), 360.0f);
        return a > 180 ? a - 360 : (a <= -180 ? a + 360 : a);
    };
    Show();
    for (float angle : {0.0f, 90.0f, 180.0f, 225.0f, 359.0f}) {
        view->SetAngle(angle);
        Engine::Get().Step();
        for (const Text* label : view->itemRewardTexts) {
            EXPECT_NEAR(tilt(label), 0, 0.01f) << "wheel at " << angle << ", " << label->text();
        }
    }
    view->SpinAnim();
    // Covers the first two seconds of the spin. The assertion inside stops at the first tilted
    // label instead of repeating the failure for each later frame.
    for (int frame = 0; frame < 120; ++frame) {
        Engine::Get().Step();
        for (const Text* label : view->itemRewardTexts) {
            ASSERT_NEAR(tilt(label), 0, 0.01f) << "frame " << frame << " of the spin, " << label->text();
        }
    }
}

} // namespace
} // namespace tw::test
