/*
 * Runs AdManager against the local ads provider and checks when a video pays, when the waiting
 * overlay goes away, what becomes of the game's time scale, and what is logged, configured and
 * dumped. A typical test calls StartServices to get past the start-up advert, asks for a reward
 * through AskReward and steps the engine until the advert has loaded, played and closed. The
 * payment callback counts itself and notes its frame, so a test can tell both how often and when
 * it ran. The parameterised suites repeat one flow over the provider's modes, the toast languages
 * and the state of the preloaded video.
 */
#include "tests/services/AdsFixture.h"

#include "engine/platform/Inspector.h"
#include "src/kit/LocalInit.h"
#include "tests/platform/LogCapture.h"
#include "tests/support/SourceFiles.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace tw::test {
namespace {

// Adverts here load in 0.1 s and pay after 0.5 s, so the 2 s that many tests step cover a whole
// video with room to spare.
class AdManagerTest : public ServicesTest {
protected:
    // Asks for a rewarded video whose payment is counted and stamped with its frame.
    void AskReward()
    {
        AdManager::ShowReward([this] {
            ++paid;
            paidFrames.push_back(Time::frameCount);
        });
    }

    int paid = 0;
    // Filled by AskReward alone; a test that passes its own callback to ShowReward may raise
    // `paid` without adding a frame here.
    std::vector<int> paidFrames;
};

TEST_F(AdManagerTest, StartUpShowsTheAppOpenAdvertOnceAndPreloadsARewardedVideo)
{
    int opens = 0;
    // Created directly, because StartServices would step past the very advert this test counts.
    GameObject::Create("AdManager")->AddComponent<AdManager>();
    // Subscribed before the first step, while the advert cannot have appeared yet.
    ads->Events(AdFormat::AppOpen).impression.Subscribe([&](const std::string&, const AdInfo&) { ++opens; });
    Engine::Get().StepSeconds(5);
    EXPECT_EQ(opens, 1);
    EXPECT_TRUE(ads->IsReady(AdFormat::Rewarded, AdManager::instance->rewardId));
    EXPECT_FALSE(ads->IsShowing());
    EXPECT_FALSE(AdManager::instance->waiting);
}

struct RewardCase {
    const char* mode;
    int paid;
};

class RewardFlowTest : public AdManagerTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardFlowTest, PaysOnlyAWatchedVideoAndAlwaysTakesTheOverlayDown)
{
    StartServices(GetParam().mode);
    // Neither 0 nor 1, so a manager that put back a fixed scale instead of the one it found would
    // be caught.
    Time::timeScale = 0.5f;
    AskReward();
    // The overlay is up as soon as the request is made, before any frame has run.
    EXPECT_TRUE(AdManager::instance->waiting);
    Engine::Get().StepSeconds(2);
    EXPECT_EQ(paid, GetParam().paid);
    EXPECT_FALSE(AdManager::instance->waiting);
    EXPECT_FALSE(ads->IsShowing());
    EXPECT_FLOAT_EQ(Time::timeScale, 0.5f);
    // The manager's own field must be back at -1 after each of the five modes, a value that is not
    // a usable time scale.
    EXPECT_EQ(AdManager::instance->timeScale, -1);
}

// The four modes that pay nothing stop at different points: no advert to be had, a failed load, a
// failed show, and a video closed before its reward.
INSTANTIATE_TEST_SUITE_P(Modes, RewardFlowTest,
                         ::testing::Values(RewardCase{"fill", 1}, RewardCase{"nofill", 0}, RewardCase{"loadfail", 0},
                                           RewardCase{"showfail", 0}, RewardCase{"noreward", 0}),
                         [](const auto& param) { return std::string(param.param.mode); });

// A video that could not be shown, or was closed early, used to end in silence.
struct ToastCase {
    // Kept apart from `mode`, since "nofill" and "noreward" occur in two languages and test names
    // must be unique.
    const char* name;
    const char* mode;
    SystemLanguage language;
    const char* toast; // none when empty
};

class RewardToastTest : public AdManagerTest, public ::testing::WithParamInterface<ToastCase> {
protected:
    void SetUp() override
    {
        AdManagerTest::SetUp();
        const auto shipped = std::filesystem::path(TW_SOURCE_DIR) / "assets/lang";
        for (const char* file : {"Language_En.txt", "Language_Zh.txt"}) {
            // The shipped language files are used, so the expected toasts are the wording players
            // see. A change to those texts has to be repeated in the cases below.
            assets.Write(std::string("lang/") + file, ReadFile(shipped / file));
        }
        // Comes after the copying, so that the chosen language is loaded from the files just
        // written.
        LocalInit::Init(GetParam().language, true);
    }

    void TearDown() override
    {
        std::filesystem::remove_all(assets.Path() / "lang");
        // Goes back to English so that a Chinese case does not set the language for the tests
        // after it.
        LocalInit::Init(SystemLanguage::English, true);
        AdManagerTest::TearDown();
    }
};

TEST_P(RewardToastTest, AVideoThatPaysNothingSaysWhyOnceAndTheNextOneStillPays)
{
    const ToastCase& c = GetParam();
    // Starts before the services do, so that a toast caused by a failed preload at start-up would
    // be noticed.
    LogCapture log;
    StartServices(c.mode);
    EXPECT_FALSE(log.Contains("toast:")) << "the player asked for nothing yet";
    AskReward();
    Engine::Get().StepSeconds(2);
    const std::string expected = std::string("toast: ") + c.toast;
    // An empty toast text marks the case in which the video pays and nothing is said.
    if (*c.toast) {
        EXPECT_EQ(paid, 0);
        // Counts the lines instead of just looking for one, because a failure reported at two
        // stages would show the message twice.
        auto told = std::count_if(log.lines.begin(), log.lines.end(),
                                  [&](const std::string& line) { return line.find(expected) != std::string::npos; });
        EXPECT_EQ(told, 1) << expected;
    } else {
        EXPECT_EQ(paid, 1);
        EXPECT_FALSE(log.Contains("toast:"));
    }
    // The same manager is used again, which shows that a failed request leaves nothing behind to
    // block the next.
    ads->SetMode("fill");
    AskReward();
    Engine::Get().StepSeconds(3);
    // Totals include the first request: the Fill case goes from 1 to 2, the others from 0 to 1.
    EXPECT_EQ(paid, *c.toast ? 1 : 2) << "asking again works";
}

INSTANTIATE_TEST_SUITE_P(Modes, RewardToastTest,
                         ::testing::Values(ToastCase{"Fill", "fill", SystemLanguage::English, ""},
                                           ToastCase{"NoFill", "nofill", SystemLanguage::English,
                                                     "No video is available right now. Try again in a moment."},
                                           ToastCase{"LoadFail", "loadfail", SystemLanguage::English,
                                                     "No video is available right now. Try again in a moment."},
                                           ToastCase{"ShowFail", "showfail", SystemLanguage::English,
                                                     "No video is available right now. Try again in a moment."},
                                           ToastCase{"NoReward", "noreward", SystemLanguage::English,
                                                     "The video was closed early: no reward."},
                                           ToastCase{"NoFillChinese", "nofill", SystemLanguage::Chinese,
                                                     "暂时没有可播放的视频，请稍后再试。"},
                                           ToastCase{"NoRewardChinese", "noreward", SystemLanguage::Chinese,
                                                     "视频提前关闭，没有获得奖励。"}),
                         [](const auto& param) { return std::string(param.param.name); });

// An app-open advert that finished loading while a rewarded video played, or loaded, failed to
// show and took the video's reward down with it.
struct AppOpenCase {
    const char* name;
    // True leaves the preloaded video unused, so that it plays at once; false makes the request
    // wait for a new load.
    bool videoReady;
};

class AppOpenDuringVideoTest : public AdManagerTest, public ::testing::WithParamInterface<AppOpenCase> {};

TEST_P(AppOpenDuringVideoTest, AnAppOpenAdvertLoadingDuringARewardedVideoKeepsItsReward)
{
    StartServices();
    // Uses up the preloaded video first. No other is fetched by itself afterwards, so the next
    // request and the app-open advert load side by side.
    if (!GetParam().videoReady) {
        AskReward(); // takes the preloaded video
        Engine::Get().StepSeconds(2);
        ASSERT_EQ(paid, 1);
    }
    const int before = paid;
    AskReward();
    // Called in the same frame as the request, so the app-open advert becomes ready while the
    // video is loading or playing.
    AdManager::instance->LoadOpen(true);
    Engine::Get().StepSeconds(3);
    EXPECT_EQ(paid, before + 1);
    EXPECT_FALSE(AdManager::instance->waiting);
    EXPECT_FALSE(ads->IsShowing());
}

INSTANTIATE_TEST_SUITE_P(Cases, AppOpenDuringVideoTest,
                         ::testing::Values(AppOpenCase{"VideoOnScreen", true}, AppOpenCase{"VideoLoading", false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(AdManagerTest, WithNoVideoReadyTheOverlayStaysUpWhileOneLoadsThenItPlaysAndPays)
{
    StartServices();
    AskReward(); // takes the preloaded video
    Engine::Get().StepSeconds(2);
    ASSERT_EQ(paid, 1);
    // Makes sure that the next request really starts with nothing loaded; otherwise the wait below
    // would not be tested.
    ASSERT_FALSE(ads->IsReady(AdFormat::Rewarded, AdManager::instance->rewardId));

    AskReward();
    // A few frames are less than the 0.1 s load, so the overlay is up with no advert behind it.
    Engine::Get().StepFrames(3);
    EXPECT_TRUE(AdManager::instance->waiting);
    EXPECT_FALSE(ads->IsShowing());
    // Enough to finish the 0.1 s load but not the 0.5 s countdown, which puts the check in the
    // middle of the video.
    Engine::Get().StepSeconds(0.2);
    EXPECT_TRUE(ads->IsShowing());
    EXPECT_TRUE(AdManager::instance->waiting);
    Engine::Get().StepSeconds(2);
    EXPECT_EQ(paid, 2);
    EXPECT_FALSE(AdManager::instance->waiting);
}

TEST_F(AdManagerTest, TheRewardIsPaidInTheFrameAfterTheCloseAndOnlyThen)
{
    StartServices();
    int closedFrame = -1;
    // Notes the frame of the close and checks that nothing has been paid by then. If the close
    // falls in frame 100, the one payment must come in frame 101.
    ads->Events(AdFormat::Rewarded).closed.Subscribe([&](const std::string&, const AdInfo&) {
        closedFrame = Time::frameCount;
        EXPECT_EQ(paid, 0) << "paid before the service's close was handled";
    });
    AskReward();
    Engine::Get().StepSeconds(2);
    // A value still at -1 would mean that the video did not close, and the frame comparison would
    // be meaningless.
    ASSERT_NE(closedFrame, -1);
    ASSERT_EQ(paidFrames.size(), 1u);
    EXPECT_EQ(paidFrames[0], closedFrame + 1);
}

TEST_F(AdManagerTest, TheTimeScaleTheGameHadIsBackAfterAPausedVideo)
{
    StartServices();
    Time::timeScale = 1;
    // The scale at this moment, 1, is the one to bring back, not the 0 set just after it.
    AskReward();
    // The screen that asked pauses the game while the video plays; the countdown runs on.
    Time::timeScale = 0;
    Engine::Get().StepSeconds(2);
    EXPECT_EQ(paid, 1);
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
}

TEST_F(AdManagerTest, ALoadFailureHidesTheOverlayInTheNextFrameAndRestoresTheTimeScale)
{
    StartServices("loadfail");
    int failedFrame = -1;
    // Subscribed after start-up, so the failed preload there is not mistaken for the failure of
    // this request.
    ads->Events(AdFormat::Rewarded).loadFailed.Subscribe(
        [&](const std::string&, const AdInfo&) { failedFrame = Time::frameCount; });
    AskReward();
    Time::timeScale = 0;
    // The frame limit ends the loop if the failure is not reported.
    while (failedFrame == -1 && Time::frameCount < 600) {
        Engine::Get().Step();
    }
    // Still the frame of the failure: the manager takes the overlay down one step later, as it
    // does with a payment.
    EXPECT_TRUE(AdManager::instance->waiting);
    Engine::Get().Step();
    EXPECT_FALSE(AdManager::instance->waiting);
    EXPECT_FLOAT_EQ(Time::timeScale, 1);
    EXPECT_EQ(paid, 0);
}

TEST_F(AdManagerTest, TwoVideosInARowTheSecondClosedEarlyPayOnlyTheFirst)
{
    StartServices();
    AskReward();
    Engine::Get().StepSeconds(2);
    // Changed after the first video has finished, so that it affects the second one alone.
    ads->SetMode("noreward");
    AskReward();
    Engine::Get().StepSeconds(2);
    EXPECT_EQ(paid, 1);
    // The manager's own count goes by payments, not by videos shown.
    EXPECT_EQ(AdManager::instance->rewardsPaid, 1);
    EXPECT_FALSE(AdManager::instance->waiting);
}

TEST_F(AdManagerTest, APlayerWhoClosesTheVideoBeforeTheCountdownEndsGetsNothing)
{
    StartServices();
    // Without auto close, the tap is what ends the video.
    ads->SetAutoClose(false);
    AskReward();
    // The preloaded video starts without a load, so 0.25 s falls well before the 0.5 s countdown
    // ends.
    Engine::Get().StepSeconds(0.25);
    ASSERT_TRUE(ads->IsShowing());
    Tap("AdClose");
    Engine::Get().StepFrames(3);
    EXPECT_FALSE(ads->IsShowing());
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(AdManager::instance->waiting);
}

TEST_F(AdManagerTest, APlayerWhoWatchesToTheEndThenClosesIsPaid)
{
    StartServices();
    ads->SetAutoClose(false);
    AskReward();
    Engine::Get().StepSeconds(2);
    ASSERT_TRUE(ads->IsShowing()) << "without auto close the advert waits for the tap";
    // The countdown is long over, yet the payment waits for the close.
    EXPECT_EQ(paid, 0);
    Tap("AdClose");
    Engine::Get().StepFrames(2);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdManagerTest, ARewardAskedForBeforeTheAppOpenCloseIsHandledIsStillPaid)
{
    // StartServices is avoided because it adds a frame in which the manager handles the close.
    // Here the request must arrive before that.
    GameObject::Create("AdManager")->AddComponent<AdManager>();
    bool closed = false;
    ads->Events(AdFormat::AppOpen).closed.Subscribe([&](const std::string&, const AdInfo&) { closed = true; });
    for (int frame = 0; !closed && frame < 600; ++frame) {
        Engine::Get().Step();
    }
    ASSERT_TRUE(closed);
    // Made right after the frame of the close, so the late handling of the app-open advert must
    // not wipe out the new request.
    AskReward();
    Engine::Get().StepSeconds(2);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(AdManager::instance->waiting);
}

TEST_F(AdManagerTest, ARewardThatStartsTheNextVideoKeepsItsCallback)
{
    StartServices();
    // The first payment asks for a second video while its own callback is still running. A manager
    // that cleared its stored callback after the call, not before, would lose the new one and
    // `paid` would stay at 1.
    AdManager::ShowReward([this] {
        ++paid;
        AskReward();
    });
    Engine::Get().StepSeconds(4);
    EXPECT_EQ(paid, 2);
}

TEST_F(AdManagerTest, AnInterstitialLoadsAndShowsAtOnceWithoutOverlayOrPause)
{
    StartServices();
    int shown = 0;
    ads->Events(AdFormat::Interstitial).impression.Subscribe([&](const std::string&, const AdInfo&) { ++shown; });
    Time::timeScale = 1;
    AdManager::ShowInsert();
    // Past the 0.1 s load and before the advert closes, so it is caught on screen.
    Engine::Get().StepSeconds(0.3);
    EXPECT_TRUE(ads->IsShowing());
    EXPECT_FALSE(AdManager::instance->waiting);
    Engine::Get().StepSeconds(1);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(ads->IsShowing());
    // Sent() skips what was sent during start-up, so the revenue of the app-open advert is not
    // counted.
    EXPECT_EQ(Sent("af_ad_revenue_custom").size(), 1u);
}

TEST_F(AdManagerTest, WithoutTheServiceARewardIsDroppedWithALogLine)
{
    LogCapture log;
    // No AdManager has been created here, so the static call has to cope without an instance.
    AskReward();
    Engine::Get().StepFrames(3);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(log.Contains("reward not granted"));
}

TEST_F(AdManagerTest, IdsComeFromTheConfigurationTrimmed)
{
    // Written before StartServices creates the manager that reads it. The blanks, tab and line
    // break around two of the ids must be gone afterwards.
    assets.Write("config/ads.json", R"({"ads": {"appId": " app ", "rewardId": "\treward\n", "sceneId": "main"},
                                       "localAds": {"countdown": 0.4, "loadDelay": 0.1}})");
    ads->SetAutoClose(true);
    StartServices();
    EXPECT_EQ(AdManager::instance->appId, "app");
    EXPECT_EQ(AdManager::instance->rewardId, "reward");
    EXPECT_EQ(AdManager::instance->sceneId, "main");
    // The file's 0.4 replaces the 0.5 the fixture gave the provider.
    EXPECT_EQ(ads->settings().countdown, 0.4);
    EXPECT_EQ(ads->mode(), LocalAdsMode::Fill);
}

TEST_F(AdManagerTest, AMissingConfigurationIsALogLineAndEmptyIds)
{
    LogCapture log;
    StartServices();
    EXPECT_TRUE(log.Contains("config/ads not found"));
    EXPECT_EQ(AdManager::instance->rewardId, "");
    // An empty id still goes through the whole flow with the local provider, and the video pays.
    AskReward();
    Engine::Get().StepSeconds(2);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdManagerTest, TheShippedConfigurationNamesEveryId)
{
    // Points at the real assets before the services start, since the ids are read from there at
    // start-up.
    Resources::Instance().SetRoot(std::filesystem::path(TW_SOURCE_DIR) / "assets");
    ads->SetAutoClose(true);
    StartServices();
    const AdManager& manager = *AdManager::instance;
    for (const std::string* id : {&manager.appId, &manager.openId, &manager.insertId, &manager.rewardId, &manager.sceneId}) {
        EXPECT_FALSE(id->empty());
    }
    EXPECT_FALSE(AnalyticsReporter::Single->devkey.empty());
    EXPECT_FALSE(AnalyticsReporter::Single->appID.empty());
}

TEST_F(AdManagerTest, TheDumpTellsModeOverlayAndRewardsPaid)
{
    StartServices("noreward");
    AskReward();
    // Read before any step, while the request is still open.
    json::Value during = *Inspector::ReadSection("ads");
    EXPECT_EQ(during["mode"], "noreward");
    EXPECT_EQ(during["waiting"], true);
    Engine::Get().StepSeconds(2);
    ads->SetMode("fill");
    AskReward();
    Engine::Get().StepSeconds(2);
    json::Value after = *Inspector::ReadSection("ads");
    EXPECT_EQ(after["mode"], "fill");
    EXPECT_EQ(after["waiting"], false);
    // Two videos were asked for, but the first ran in "noreward", so one payment is counted.
    EXPECT_EQ(after["rewardsPaid"], 1);
}

} // namespace
} // namespace tw::test
