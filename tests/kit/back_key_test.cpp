/*
 * Checks which button a back key press clicks for a given set of visible screens. The fixture
 * builds hidden screens on one canvas and a toast on a higher one, and each button's listener adds
 * "screen/button" to pressed. A test shows some screens, feeds back presses through Input, steps
 * the engine and compares pressed with the expected clicks.
 */
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/kit/BackKey.h"
#include "src/kit/ViewBase.h"

#include "tests/support/GameWorldFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace tw::test {
namespace {

// A level with a pause button, a dialog with a close button, a result dialog without one,
// and an overlay that is no screen (a toast) on a canvas above them all.
class BackKeyTest : public GameWorldTest {
protected:
    void SetUp() override
    {
        GameWorldTest::SetUp();
        GameObject::Create("BackKey")->AddComponent<BackKey>();
        GameObject* canvas = CreateUIObject("Canvas", nullptr);
        canvas->AddComponent<Canvas>();
        // Screens are created in the same bottom to top order in which the cases show them, so
        // creation order and activation order agree. Keep that when adding a screen.
        AddScreen("HomeView", canvas, {});
        AddScreen("GameNormalView", canvas, {"TopBar/ClickPasue"});
        AddScreen("SettingView", canvas, {"Card/ClickClose"});
        AddScreen("LevelCompleteView", canvas, {"ClickHome"});
        GameObject* overlays = CreateUIObject("Overlays", nullptr);
        overlays->AddComponent<Canvas>()->SetSortOrder(10);
        GameObject* toast = CreateUIObject("Toast", &overlays->transform());
        toast->SetActive(false);
        // The toast gets no ViewBase and skips AddScreen, so it is entered by hand for PressBack
        // to find by name.
        screens["Toast"] = toast;
        engine().Step();
    }

    // A screen with buttons at the given paths below it; each press is recorded.
    void AddScreen(const std::string& name, GameObject* canvas, const std::vector<std::string>& buttons)
    {
        GameObject* screen = CreateUIObject(name, &canvas->transform());
        ViewBase::Attach<ViewBase>(screen);
        for (const std::string& path : buttons) {
            GameObject* parent = screen;
            std::string rest = path;
            // Makes one object per path part: "TopBar/ClickPasue" gives TopBar under the screen
            // and the button inside it. The recorded name keeps only the last part,
            // "GameNormalView/ClickPasue", so button names must be unique within a screen.
            for (auto slash = rest.find('/'); slash != std::string::npos; slash = rest.find('/')) {
                parent = CreateUIObject(rest.substr(0, slash), &parent->transform());
                rest = rest.substr(slash + 1);
            }
            auto* button = CreateUIObject(rest, &parent->transform())->AddComponent<Button>();
            // name and rest are captured by copy because both are gone by the time the button is
            // clicked.
            button->onClick.AddListener([this, name, rest] { pressed.push_back(name + "/" + rest); });
            buttonsByName[name + "/" + rest] = button;
        }
        screen->SetActive(false);
        screens[name] = screen;
    }

    // Shows the named screens but hides none, so a caller that uses it repeatedly must hide the
    // old ones first. The names must be known: operator[] would insert a null pointer for a new
    // one, and SetActive would then be called through it.
    std::vector<std::string> PressBack(const std::vector<std::string>& shown)
    {
        for (const auto& name : shown) {
            screens[name]->SetActive(true);
        }
        pressed.clear();
        Input::FeedBack();
        engine().Step();
        return pressed;
    }

    std::map<std::string, GameObject*> screens;
    std::map<std::string, Button*> buttonsByName;
    std::vector<std::string> pressed;
};

TEST_F(BackKeyTest, ClosesTheTopDialogElsePausesTheLevel)
{
    struct Case {
        const char* name;
        std::vector<std::string> shown; // bottom first
        std::vector<std::string> pressed;
    };
    // LevelCompleteView has a ClickHome but no close button. Its empty result means that the key
    // neither makes the choice nor falls through to pause the level below.
    const std::vector<Case> cases = {
        {"a dialog over the level closes", {"GameNormalView", "SettingView"}, {"SettingView/ClickClose"}},
        {"the level alone pauses", {"GameNormalView"}, {"GameNormalView/ClickPasue"}},
        {"a toast lets the key through", {"GameNormalView", "SettingView", "Toast"}, {"SettingView/ClickClose"}},
        {"a result waiting for its choice stays", {"GameNormalView", "LevelCompleteView"}, {}},
        {"the home screen has nothing to close", {"HomeView"}, {}},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so screens left open by the previous case would otherwise
        // change this one.
        for (auto& [name, screen] : screens) {
            screen->SetActive(false);
        }
        EXPECT_EQ(PressBack(c.shown), c.pressed) << c.name;
    }
}

TEST_F(BackKeyTest, AGreyedCloseButtonDoesNotLetTheKeyPauseTheLevelBelow)
{
    buttonsByName["SettingView/ClickClose"]->interactable = false;
    // Empty means two things: the greyed button is not clicked, and the search stops at the dialog
    // without reaching ClickPasue.
    EXPECT_EQ(PressBack({"GameNormalView", "SettingView"}), std::vector<std::string>{});
}

TEST_F(BackKeyTest, TwoQuickPressesAreTwoFramesOfOnePressEach)
{
    for (const auto& name : {"GameNormalView", "SettingView"}) {
        screens[name]->SetActive(true);
    }
    // Runs in addition to the recording listener and really closes the dialog, so that the second
    // press finds the level on top.
    buttonsByName["SettingView/ClickClose"]->onClick.AddListener([this] { screens["SettingView"]->SetActive(false); });
    // Both presses are fed before any step and must come out one per frame. pressed is not cleared
    // between the steps, so the later expectations list the clicks so far.
    Input::FeedBack();
    Input::FeedBack();
    engine().Step();
    EXPECT_EQ(pressed, std::vector<std::string>{"SettingView/ClickClose"});
    engine().Step();
    EXPECT_EQ(pressed, (std::vector<std::string>{"SettingView/ClickClose", "GameNormalView/ClickPasue"}));
    engine().Step();
    EXPECT_EQ(pressed.size(), 2u) << "no press left over";
}

} // namespace
} // namespace tw::test
