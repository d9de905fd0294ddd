/*
 * Exercises the Tips service: toasts, the question dialog and the wait overlay. Each test resets
 * the engine, builds the service and then steps whole frames, reading toasts through OnScreen and
 * the rest through the service's public widgets. Buttons are pressed by invoking their click
 * events, so the wiring from button to handler is tested too.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/kit/Tips.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

using Texts = std::vector<std::string>;

class TipsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Get().Reset();
        tips = Tips::Build();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer unchecked.
        ASSERT_NE(tips, nullptr);
    }
    void TearDown() override
    {
        // The pause test leaves the scale at 0, and it is global.
        Time::timeScale = 1;
        Engine::Get().Reset();
    }

    // Sixty frames make a second. The added half rounds to the nearest frame, so 1.9 gives 114
    // even if the product falls just short.
    void Seconds(double s) { Engine::Get().StepFrames(static_cast<int>(s * 60 + 0.5)); }

    Tips* tips = nullptr;
};

// The second toast comes at 1 s. At 2.9 s both are up, at 3.1 s the first is gone, at 3.9 s the
// second still stands, and at 4.1 s it is gone too. A timer shared by both would fail one of these
// checks.
TEST_F(TipsTest, TwoToastsWithinThreeSecondsAreBothUpAndEachGoesThreeSecondsAfterItCame)
{
    Tips::ShowTip("first");
    Seconds(1);
    Tips::ShowTip("second");
    EXPECT_EQ(Tips::OnScreen(), (Texts{"first", "second"}));
    Seconds(1.9);
    EXPECT_EQ(Tips::OnScreen(), (Texts{"first", "second"}));
    Seconds(0.2);
    EXPECT_EQ(Tips::OnScreen(), (Texts{"second"}));
    Seconds(0.8);
    EXPECT_EQ(Tips::OnScreen(), (Texts{"second"}));
    Seconds(0.2);
    EXPECT_EQ(Tips::OnScreen(), Texts{});
    EXPECT_FALSE(tips->tipObj->activeSelf()) << "the template itself never shows";
}

TEST_F(TipsTest, ToastsClearWhileTheGameIsPaused)
{
    Tips::ShowTip("paused");
    Time::timeScale = 0;
    // The frames still run but game time does not advance, so a toast's life has to be counted in
    // unscaled time.
    Seconds(3.1);
    EXPECT_EQ(Tips::OnScreen(), Texts{});
}

TEST_F(TipsTest, OkClosesTheDialogAndRunsTheCallbackOnce)
{
    int runs = 0;
    tips->ShowDialog("Leave the level?", [&] { ++runs; }, "Pause", "Yes", "No", true);
    EXPECT_TRUE(tips->dialogObj->activeSelf());
    EXPECT_TRUE(tips->btnNo->gameObject().activeSelf());
    EXPECT_EQ(tips->titleTxt->text(), "Pause");
    EXPECT_EQ(tips->content->text(), "Leave the level?");
    EXPECT_EQ(tips->btnOkTxt->text(), "Yes");
    EXPECT_EQ(tips->btnNoTxt->text(), "No");

    tips->btnOk->onClick.Invoke();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(tips->dialogObj->activeSelf());
    EXPECT_FALSE(tips->action);
    // Called directly, as the dialog is already closed. The stored callback was emptied by the
    // first press, so nothing runs again.
    tips->OnClickOk();
    EXPECT_EQ(runs, 1) << "the callback is forgotten once run";
}

TEST_F(TipsTest, NoClosesTheDialogWithoutRunningTheCallback)
{
    int runs = 0;
    tips->ShowDialog("Really?", [&] { ++runs; }, "", "OK", "No", true);
    tips->btnNo->onClick.Invoke();
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(tips->dialogObj->activeSelf());
}

TEST_F(TipsTest, TheNoButtonShowsOnlyWhenAsked)
{
    // Without a callback, OK must still close the dialog and not call the empty function.
    tips->ShowDialog("Just so you know", nullptr, "", "OK", "", false);
    EXPECT_FALSE(tips->btnNo->gameObject().activeSelf());
    tips->OnClickOk();
    EXPECT_FALSE(tips->dialogObj->activeSelf());
}

TEST_F(TipsTest, TheWaitOverlayFollowsShowWait)
{
    tips->ShowWait(true, "Loading");
    EXPECT_TRUE(tips->waitObj->activeSelf());
    EXPECT_EQ(tips->waitTxt->text(), "Loading");
    tips->ShowWait(false, "");
    EXPECT_FALSE(tips->waitObj->activeSelf());
}

TEST_F(TipsTest, ASecondServiceRemovesItselfAndTheFirstStaysInCharge)
{
    // With a service already there, Build returns that one and not a new one.
    EXPECT_EQ(Tips::Build(), tips);
    Engine::Get().Step();
    EXPECT_EQ(Tips::single, tips);
    Tips::ShowTip("once");
    // One entry, not two: the toast was shown by a single service.
    EXPECT_EQ(Tips::OnScreen(), Texts{"once"});
}

} // namespace
} // namespace tw
