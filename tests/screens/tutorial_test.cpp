// The first-level guide on the level screen as the game lays it out: when each tutorial is
// offered, the taps it ignores, and what it leaves stored.
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "src/board/ScrewItem.h"
#include "src/screens/level/TutorialBase.h"
#include "src/screens/level/TutorialsGame.h"
#include "tests/platform/LogCapture.h"
#include "tests/screens/ScreenFixture.h"

namespace tw::test {
namespace {

// Works on the guide and its overlay through the level screen, and calls the overlay's click
// handler directly instead of feeding pointer events.
class TutorialTest : public ScreenTest {
protected:
    TutorialsGame& Guide() { return *normal->tutorialsGame; }
    TutorialBase& Overlay() { return *normal->tutorialsGame->tbase; }
    void Seconds(double s) { Engine::Get().StepSeconds(s); }
    // Taps the overlay once the guide has finished animating (the camera may travel first).
    void TapWhenReady()
    {
        // The limit of 180 frames turns a guide that stays blocked into a failure instead of an
        // endless loop.
        for (int i = 0; i < 180 && Overlay().blocking(); ++i) {
            Engine::Get().Step();
        }
        // A failed ASSERT leaves this helper but not the test that called it, so later checks in
        // the test still run.
        ASSERT_FALSE(Overlay().blocking());
        Overlay().OnClickBack();
        // Long enough for the veil to open, after which the tapped step is carried out.
        Seconds(0.45);
    }
};

// The first three values describe the player before the level starts; the last two say which
// tutorials must then appear.
struct Offer {
    const char* name;
    int won;
    bool step1Stored;
    bool step2Stored;
    bool step1Shown;
    bool step2Shown;
};

class TutorialOffer : public TutorialTest, public ::testing::WithParamInterface<Offer> {};

TEST_P(TutorialOffer, ShowsEachTutorialOnlyToANewPlayerWhoHasNotFinishedIt)
{
    const Offer& c = GetParam();
    // The player's state has to be in place before Play, since tutorial 1 is offered while the
    // level is built.
    DataCenter::instance->SetLevel(c.won);
    if (c.step1Stored) Prefs::Instance().SetString(TutorialsGame::Step1Key, "finished");
    if (c.step2Stored) Prefs::Instance().SetString(TutorialsGame::Step2Key, "finished");
    Play(1);
    Engine::Get().Step();
    EXPECT_EQ(Guide().active(), c.step1Shown) << "tutorial 1 on building the level";
    EXPECT_EQ(Guide().step(), c.step1Shown ? "1_1" : "");

    normal->ShowTutorials(1);
    EXPECT_EQ(Guide().active(), c.step1Shown) << "ShowTutorials(1) is tutorial 1 again";
    normal->ShowTutorials(3);
    EXPECT_EQ(Guide().active(), c.step1Shown) << "other steps do nothing";
    if (Guide().active()) {
        // Closes tutorial 1 by hand, or active() would still be true because of it. In the
        // SecondOnlyDone case tutorial 1 is shown and tutorial 2 must not be, and the check below
        // could not tell the two apart.
        Overlay().gameObject().SetActive(false);
    }
    normal->ShowTutorials(2);
    EXPECT_EQ(Guide().active(), c.step2Shown) << "tutorial 2 on a layer change";
    EXPECT_EQ(Guide().step(), c.step2Shown ? "2_1" : "");
}

// The last case shows that one won level is enough to hold back both tutorials, even with neither
// key stored.
INSTANTIATE_TEST_SUITE_P(Players, TutorialOffer,
                         ::testing::Values(Offer{"NewPlayer", 0, false, false, true, true},
                                           Offer{"FirstDone", 0, true, false, false, true},
                                           Offer{"BothDone", 0, true, true, false, false},
                                           Offer{"SecondOnlyDone", 0, false, true, true, false},
                                           Offer{"LevelWonKeysMissing", 1, false, false, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(TutorialTest, TapsWhileTheGuideAnimatesAreIgnoredAndItRunsWithGameTimeStopped)
{
    Play(1);
    // With game time stopped, the guide can get through its animation on unscaled time alone.
    Time::timeScale = 0;
    ASSERT_EQ(Guide().step(), "1_1");
    // Spotlight 0.4 s, pause 0.2 s, hand 0.3 s; the tip fades in from 1 s to 1.4 s.
    for (double at : {0.1, 0.85, 1.3}) {
        // The moments are points on the unscaled clock, so time already spent is taken off. After
        // the tap at 0.1 s and the 0.45 s that follow, about 0.3 s remain until 0.85 s.
        Seconds(at - Time::unscaledTime);
        EXPECT_TRUE(Overlay().blocking()) << at << " s";
        Overlay().OnClickBack();
        // Waits as long as an accepted tap needs to take effect, so that a tap wrongly taken would
        // show in the checks below.
        Seconds(0.45);
        EXPECT_EQ(board->cacheScrew, nullptr) << "a tap at " << at << " s went on";
        EXPECT_EQ(Guide().step(), "1_1");
    }
    Seconds(0.2);
    ASSERT_FALSE(Overlay().blocking());
    Overlay().OnClickBack();
    EXPECT_TRUE(Overlay().blocking()) << "a second tap while the veil opens would run the step twice";
    Seconds(0.45);
    // Stops the test here if no screw was lifted, because the next line goes through the pointer.
    ASSERT_NE(board->cacheScrew, nullptr);
    EXPECT_EQ(board->cacheScrew->mapitem->x, 0) << "the screw that fits the free hole is lifted";
    EXPECT_EQ(Guide().step(), "1_2");
    EXPECT_EQ(Guide().targetX(), 2) << "the hand moves to the free hole";
}

TEST_F(TutorialTest, BothTutorialsMoveTheScrewsTheyPointAtAndAreStoredAtTheirLastTap)
{
    Play(1);
    // The first tap lifts the screw and the second sets it down, so the key may appear after the
    // second.
    TapWhenReady();
    EXPECT_FALSE(Prefs::Instance().HasKey(TutorialsGame::Step1Key)) << "stored only at the last tap";
    TapWhenReady();
    EXPECT_FALSE(Guide().active());
    EXPECT_EQ(Prefs::Instance().GetString(TutorialsGame::Step1Key), "finished");
    // Gives the screw time to finish its move before the board is read.
    Seconds(0.5);
    EXPECT_EQ(board->GetBlock(2, 0)->mapItem->key, "#009E73") << "the green screw sits in the green hole";

    normal->ShowTutorials(2);
    ASSERT_EQ(Guide().step(), "2_1");
    EXPECT_EQ(Guide().targetX(), 1) << "the red screw in the blue hole";
    TapWhenReady();
    ASSERT_EQ(Guide().step(), "2_2");
    // Kept for the check after the next tap, when the same hole must hold the parked screw.
    MapBlocks* ad = board->GetBlock(3, 0);
    EXPECT_FALSE(ad->mapItem->locked) << "the ad hole opens without an advert";
    EXPECT_EQ(Guide().targetX(), 3);
    TapWhenReady();
    Seconds(0.5);
    EXPECT_FALSE(Guide().active());
    EXPECT_EQ(Prefs::Instance().GetString(TutorialsGame::Step2Key), "finished");
    EXPECT_EQ(ad->mapItem->key, "#D55E00") << "the lifted screw is parked in the ad hole";
}

TEST_F(TutorialTest, ATutorialLeftBeforeItsLastTapIsOfferedAgain)
{
    Play(1);
    TapWhenReady();
    ASSERT_EQ(Guide().step(), "1_2");
    // The level is built again (a replay) before the hole was tapped.
    normal->ShowTutorials(1);
    // Starting over goes back to the first step instead of resuming at "1_2", and the unfinished
    // tutorial is still not stored.
    EXPECT_EQ(Guide().step(), "1_1");
    EXPECT_FALSE(Prefs::Instance().HasKey(TutorialsGame::Step1Key));
}

TEST_F(TutorialTest, ALayerWithoutAnAdHoleEndsTutorialTwoWithoutLeavingTheBoardCovered)
{
    // Marks tutorial 1 as done, so that it does not cover the board before tutorial 2 is asked
    // for.
    Prefs::Instance().SetString(TutorialsGame::Step1Key, "finished");
    // Two plain holes, neither marked as locked: step 2_1 has a screw to point at, but step 2_2
    // finds no hole to open.
    WriteLevel(1, R"({"version":"t","xCount":2,"yCount":1,"layers":[{"colors":[],"mapItems":[)"
                  R"({"x":0,"y":0,"g":0,"t":0,"hole":"#D55E00","key":"#0072B2"},)"
                  R"({"x":1,"y":0,"g":0,"t":0,"hole":"#0072B2","key":""}]}]})");
    normal->gameObject().SetActive(true);
    normal->Show(1);
    // Waits for the board to be ready, for 120 frames at most, since the level is started here
    // without Play.
    for (int i = 0; i < 120 && !board->isReady; ++i) {
        Engine::Get().Step();
    }
    LogCapture log;
    normal->ShowTutorials(2);
    // This tap ends step 2_1. The guide then has to close itself, and the missing key means the
    // tutorial is not counted as finished.
    TapWhenReady();
    EXPECT_FALSE(Guide().active()) << "the veil would block the board for good";
    EXPECT_FALSE(Prefs::Instance().HasKey(TutorialsGame::Step2Key));
    EXPECT_TRUE(log.Contains("tutorial 2_2 skipped"));
}

} // namespace
} // namespace tw::test
