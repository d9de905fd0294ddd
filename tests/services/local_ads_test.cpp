/*
 * Drives the local advert provider through its load and show calls and checks which events it
 * raises, in what order, and what its placeholder puts on the screen. The fixture subscribes to
 * the events and appends their names to one list, which the tests compare after stepping the
 * engine. Events arrive on a later frame than the call behind them, so a Step or StepSeconds has
 * to come between a call and its check. An advert must also be loaded and ready before Show can
 * succeed.
 */
#include "tests/services/AdsFixture.h"

#include "engine/services/PlaceholderAdvert.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/platform/LogCapture.h"

namespace tw::test {
namespace {

// The local provider alone, with a listener that records what it raises.
class LocalAdsTest : public ServicesTest {
protected:
    // The base SetUp has to run first, as the subscriptions below go through `ads`. App-open
    // adverts are not recorded, so tests of that format look at the provider's state instead.
    void SetUp() override
    {
        ServicesTest::SetUp();
        for (AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial}) {
            AdFormatEvents& events = ads->Events(format);
            Record(events.loaded, "loaded");
            Record(events.loadFailed, "loadFailed");
            Record(events.impression, "impression");
            Record(events.showFailed, "showFailed");
            Record(events.closed, "closed");
            Record(events.rewardEarned, "rewardEarned");
        }
    }

    void Record(AdEvent& event, std::string name)
    {
        // The name is captured by value because the parameter is gone when the event is raised.
        // The listener writes into this fixture, which therefore has to outlive any raising.
        event.Subscribe([this, name](const std::string&, const AdInfo& info) {
            seen.push_back(name);
            infos.push_back(info);
        });
    }

    // Loads, waits, shows, and plays two seconds.
    void Play(AdFormat format = AdFormat::Rewarded)
    {
        ads->Load(format, "unit");
        Engine::Get().StepSeconds(0.3);
        // Modes that fail to load never become ready. Showing anyway would add a "showFailed" to
        // their expected lists.
        if (ads->IsReady(format, "unit")) {
            ads->Show(format, "unit", "place");
        }
        Engine::Get().StepSeconds(2);
    }

    // Filled together by Record, so the same index in `infos` belongs to the same event.
    std::vector<std::string> seen;
    std::vector<AdInfo> infos;
};

struct ModeCase {
    const char* mode;
    std::vector<std::string> events;
};

class LocalAdsModeTest : public LocalAdsTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(LocalAdsModeTest, RaisesWhatARealServiceWould)
{
    ASSERT_TRUE(ads->SetMode(GetParam().mode));
    Play();
    EXPECT_EQ(seen, GetParam().events);
    // Failures carry the same details as successes. at() throws on a missing key, which fails the
    // test as well.
    for (const AdInfo& info : infos) {
        EXPECT_EQ(info.at("ecpm"), "2.5");
        EXPECT_EQ(info.at("adSourceName"), "Local");
        EXPECT_EQ(info.at("format"), "REWARDED");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, LocalAdsModeTest,
    ::testing::Values(ModeCase{"fill", {"loaded", "impression", "rewardEarned", "closed"}},
                      ModeCase{"nofill", {"loadFailed"}}, ModeCase{"loadfail", {"loadFailed"}},
                      ModeCase{"showfail", {"loaded", "showFailed"}}, ModeCase{"noreward", {"loaded", "impression", "closed"}}),
    [](const auto& param) { return std::string(param.param.mode); });

TEST_F(LocalAdsTest, NothingIsRaisedInsideTheCallThatCausedIt)
{
    ads->Load(AdFormat::Rewarded, "unit");
    Engine::Get().StepSeconds(0.3);
    // Drops "loaded", so that what follows comes from the two Show calls alone.
    seen.clear();
    ads->Show(AdFormat::Rewarded, "unit", "place");
    // The second call finds an advert already on the screen and must fail without disturbing the
    // first. Both results are held until the next frame, in the order of the calls.
    ads->Show(AdFormat::Rewarded, "unit", "place");
    EXPECT_TRUE(seen.empty());
    Engine::Get().Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"impression", "showFailed"}));
}

TEST_F(LocalAdsTest, ShowingWithNothingLoadedFails)
{
    ads->Show(AdFormat::Interstitial, "unit", "place");
    Engine::Get().Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"showFailed"}));
    // A failed show must not leave the provider believing that an advert is up.
    EXPECT_FALSE(ads->IsShowing());
}

TEST_F(LocalAdsTest, TheCountdownRunsWhileTheGameIsPaused)
{
    // At scale 0 game time stands still, so the countdown has to run on unscaled time or the
    // advert would never end.
    Time::timeScale = 0;
    Play();
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "impression", "rewardEarned", "closed"}));
}

class AdvertPauseTest : public LocalAdsTest, public ::testing::WithParamInterface<AdFormat> {};

// A real advert stops the game beneath it; the stand-in let game time run.
TEST_P(AdvertPauseTest, GameTimeStandsStillWhileAnAdvertShowsAndRunsAtItsOldScaleAfter)
{
    // A scale other than 1 shows that the old value is put back, not just a default.
    Time::timeScale = 0.5f;
    ads->Load(GetParam(), "unit");
    Engine::Get().StepSeconds(0.3);
    ASSERT_TRUE(ads->IsReady(GetParam(), "unit"));
    ads->Show(GetParam(), "unit", "place");
    ASSERT_TRUE(ads->IsShowing());
    const double shownAt = Time::timeExact;
    // The bound turns an advert that never closes into a failed assertion instead of an endless
    // loop.
    for (int frame = 0; ads->IsShowing() && frame < 600; ++frame) {
        Engine::Get().Step();
    }
    ASSERT_FALSE(ads->IsShowing());
    // Also covers the frame in which the advert closes: no game time may slip in before the scale
    // is restored.
    EXPECT_DOUBLE_EQ(Time::timeExact, shownAt);
    EXPECT_FLOAT_EQ(Time::timeScale, 0.5f);
    Engine::Get().Step();
    EXPECT_GT(Time::timeExact, shownAt);
}

INSTANTIATE_TEST_SUITE_P(Formats, AdvertPauseTest,
                         ::testing::Values(AdFormat::AppOpen, AdFormat::Interstitial, AdFormat::Rewarded),
                         [](const auto& param) { return std::string(AdFormatName(param.param)); });

TEST_F(LocalAdsTest, ThePlaceholderCoversEverythingCountsDownAndHasACloseButton)
{
    // Without this the advert would close by itself, and neither the final label nor the close
    // button could be checked.
    ads->SetAutoClose(false);
    ads->Load(AdFormat::Rewarded, "unit");
    Engine::Get().StepSeconds(0.3);
    ads->Show(AdFormat::Rewarded, "unit", "place");
    Engine::Get().Step();
    RectTransform* close = UIQuery::FindShown("AdClose");
    ASSERT_NE(close, nullptr);
    Canvas* canvas = close->canvas();
    ASSERT_NE(canvas, nullptr);
    // The advert's canvas has to come last in the list, with a sort order that puts it above the
    // game's own canvases.
    EXPECT_EQ(Canvas::All().back(), canvas);
    EXPECT_EQ(canvas->sortOrder(), 30000);
    // Looks the label up anew on each call, so it reads what is on the screen at that moment.
    auto countdown = [] { return UIQuery::FindShown("Countdown")->gameObject().GetComponent<Text>()->text(); };
    EXPECT_EQ(countdown(), "Reward in 1 s");
    Engine::Get().StepSeconds(1);
    EXPECT_EQ(countdown(), "Reward granted");
    Tap("AdClose");
    EXPECT_EQ(UIQuery::FindShown("AdClose"), nullptr);
    EXPECT_EQ(seen.back(), "closed");
}

TEST_F(LocalAdsTest, ThePlaceholderWasEnglishWhateverTheLanguage)
{
    PlaceholderAdvert::Texts texts;
    texts.rewarded = "\u6fc0\u52b1\u89c6\u9891";
    // {0} takes the seconds left, so with one second to go the label starts with "1".
    texts.rewardIn = "{0} \u79d2";
    // An empty text means "not given" and falls back to the English default.
    texts.rewardGranted = "";
    PlaceholderAdvert::SetTexts(texts);
    ads->SetAutoClose(false);
    ads->Load(AdFormat::Rewarded, "unit");
    Engine::Get().StepSeconds(0.3);
    ads->Show(AdFormat::Rewarded, "unit", "place");
    Engine::Get().Step();
    auto shown = [](const char* name) { return UIQuery::FindShown(name)->gameObject().GetComponent<Text>()->text(); };
    EXPECT_EQ(shown("Format"), "\u6fc0\u52b1\u89c6\u9891");
    EXPECT_EQ(shown("Countdown"), "1 \u79d2");
    Engine::Get().StepSeconds(1);
    EXPECT_EQ(shown("Countdown"), "Reward granted") << "a missing text keeps the English one";
    // The texts are static and would carry over into later tests. The checks above are EXPECTs, so
    // a failed one still gets here.
    PlaceholderAdvert::SetTexts({});
}

TEST_F(LocalAdsTest, TheAdvertSurvivesASceneLoad)
{
    Engine::Get().RegisterScene(1, [] { GameObject::Create("Board"); });
    ads->Load(AdFormat::Interstitial, "unit");
    Engine::Get().StepSeconds(0.3);
    ads->Show(AdFormat::Interstitial, "unit", "place");
    Engine::Get().LoadScene(1);
    // The advert has to be still there once the new scene has run a frame, not merely right after
    // the load.
    Engine::Get().Step();
    EXPECT_TRUE(ads->IsShowing());
    EXPECT_NE(UIQuery::FindShown("AdClose"), nullptr);
}

TEST_F(LocalAdsTest, AModeChosenOnTheCommandLineStaysOverTheConfiguredOne)
{
    // Choices made by these two calls outrank the settings given to Configure later. Fields not
    // chosen this way, such as the countdown of 7, are still taken from it.
    ads->SetMode("nofill");
    ads->SetAutoClose(false);
    LocalAdsSettings configured = QuickAds();
    configured.mode = "showfail";
    configured.autoClose = true;
    configured.countdown = 7;
    ads->Configure(configured);
    EXPECT_EQ(ads->mode(), LocalAdsMode::NoFill);
    EXPECT_FALSE(ads->settings().autoClose);
    EXPECT_EQ(ads->settings().countdown, 7);
}

TEST_F(LocalAdsTest, AnUnknownModeIsRefusedWithALogLine)
{
    LogCapture log;
    EXPECT_FALSE(ads->SetMode("sometimes"));
    LocalAdsSettings configured;
    configured.mode = "always";
    ads->Configure(configured);
    // Neither refused word changes the mode, so it is still Fill.
    EXPECT_EQ(ads->mode(), LocalAdsMode::Fill);
    // The log quotes the refused word, whether it came from a call or from the settings.
    EXPECT_TRUE(log.Contains("\"sometimes\""));
    EXPECT_TRUE(log.Contains("\"always\""));
}

} // namespace
} // namespace tw::test
