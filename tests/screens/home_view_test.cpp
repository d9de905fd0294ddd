#include "engine/platform/Clock.h"
#include "engine/platform/Culture.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "src/screens/meta/HomeView.h"
#include "tests/screens/BoardScreensFixture.h"

#include <gtest/gtest.h>

namespace tw::test {
namespace {

// The board's cut-down main scene with the real home screen on a canvas.
class HomeViewTest : public BoardScreensTest {
protected:
    void SetUp() override
    {
        BoardScreensTest::SetUp();
        GameObject* canvas = CreateUIObject("Canvas", nullptr);
        canvas->AddComponent<Canvas>();
        view = HomeView::Build(&canvas->transform());
        ViewManager::instance->homeView = view;
        daily = AddDialog("DailyView", &ViewManager::instance->dailyView);
    }

    // Call this before showing the view. Play opens the level after the stored one, limited to
    // maxLevel: Store(0, 40) leads to level 1, Store(99, 100) to level 100, and Store(201, 100)
    // also to level 100.
    void Store(int level, int maxLevel)
    {
        DataCenter::instance->SetLevel(level);
        LogicManager::instance->config.tunables.MaxLevel = maxLevel;
    }

    // Looks at the label's parent, since the whole plate is switched on and off and the label's
    // own flag would not show it.
    bool BeforeShown() const { return view->labelBefore->gameObject().parentObject()->activeSelf(); }

    HomeView* view = nullptr;
    RecordingView* daily = nullptr;
};

TEST_F(HomeViewTest, ANewPlayerSeesLevelsOneAndTwoAndPlaysLevelOne)
{
    // Play reads the level from this file, so it has to exist before the click.
    WriteLevel("normal_1", LevelJson(2, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}})}));
    Store(0, 40);
    view->OnShow();
    EXPECT_FALSE(BeforeShown());
    EXPECT_EQ(view->labelNow->text(), "1");
    EXPECT_EQ(view->labelAfter->text(), "2");

    view->ClickPlayNormal();
    EXPECT_EQ(board->mapIndex, 1);
    EXPECT_TRUE(normalView->gameObject().activeSelf());
    EXPECT_FALSE(view->gameObject().activeSelf());
}

TEST_F(HomeViewTest, AfterTheLastLevelThePlayButtonReplaysItAndHomeSaysSo)
{
    WriteLevel("normal_100", LevelJson(2, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}})}));
    // The last level won, and a stored level past the last (a season with fewer levels).
    for (int stored : {100, 201}) {
        SCOPED_TRACE(stored);
        Store(stored, 100);
        // Open is used here because the Play click of the first pass left the home screen
        // inactive.
        ViewBase::Open(view);
        EXPECT_TRUE(BeforeShown());
        EXPECT_EQ(view->labelBefore->text(), "99");
        EXPECT_EQ(view->labelNow->text(), "100") << "the level Play opens";
        EXPECT_FALSE(view->labelAfter->gameObject().parentObject()->activeSelf()) << "no level comes after";
        EXPECT_TRUE(view->allDone->activeSelf());
        view->ClickPlayNormal();
        EXPECT_EQ(board->mapIndex, 100);
        EXPECT_TRUE(normalView->gameObject().activeSelf());
        EXPECT_FALSE(view->gameObject().activeSelf());
        // Hidden again so that the next pass has to bring the level screen up itself.
        normalView->Hide();
    }
    // Level 100 is shown here as well, but this time as the next level to win, so the all-done
    // sign must stay off.
    Store(99, 100);
    ViewBase::Open(view);
    EXPECT_FALSE(view->allDone->activeSelf()) << "the last level is still to play";
    EXPECT_EQ(view->labelNow->text(), "100");
}

TEST_F(HomeViewTest, TheDailySignInOpensByItselfOncePerRun)
{
    view->OnShow();
    Engine::Get().StepSeconds(0.5);
    EXPECT_EQ(daily->shows, 0) << "it waits 0.6 s";
    Engine::Get().StepSeconds(0.2);
    EXPECT_EQ(daily->shows, 1);

    // Showing the home screen again and waiting a full second, well past the 0.6 s delay, must not
    // raise the count.
    view->Hide();
    ViewBase::Open(view);
    Engine::Get().StepSeconds(1);
    EXPECT_EQ(daily->shows, 1);
}

TEST_F(HomeViewTest, APlayerWhoSignedInTodayIsNotAsked)
{
    // Stores today's date in the form used for the current language. The wait of one second
    // outlasts the delay, so a count of 0 is not just an early reading.
    Prefs::Instance().SetString("daySign", FormatShortDate(Clock::Now(), CultureFor(SystemInfo::Language())));
    view->OnShow();
    Engine::Get().StepSeconds(1);
    EXPECT_EQ(daily->shows, 0);
}

TEST_F(HomeViewTest, TheCountersFollowTheProfile)
{
    view->OnShow();
    // The amounts change after the view was shown and it is not shown again, so the labels have to
    // react to the change itself.
    DataCenter::instance->AddCoin(120);
    DataCenter::instance->AddSwap(3);
    EXPECT_EQ(view->coinTxt->text(), "120");
    EXPECT_EQ(view->swapTxt->text(), "3");
    EXPECT_EQ(view->autoStepTxt->text(), "0");
}

} // namespace
} // namespace tw::test
