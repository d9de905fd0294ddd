/*
 * Runs the loading and main scenes with the shipped assets and checks their timing, order, labels,
 * button sizes and icon colours. Tests register scene builders, load a scene and then step the
 * engine until the main scene becomes active. Some build the loading screen alone through
 * StartGame::Build, while others use RegisterGameScenes to get the whole game. The engine,
 * preferences, resource root and StartGame::inited are shared by the process, so the fixture
 * resets them around each test.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIQuery.h"
#include "src/kit/LocalInit.h"
#include "src/kit/LogicManager.h"
#include "src/kit/SceneIndex.h"
#include "src/kit/ViewBase.h"
#include "src/kit/ViewManager.h"
#include "src/kit/ui/Icons.h"
#include "src/screens/meta/StartGame.h"
#include "src/top/GameEntry.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tw {
namespace {

class ScenesTest : public ::testing::Test {
protected:
    // The old root is saved before it is replaced, so that TearDown can put it back. `inited` is
    // static and would otherwise still be true from an earlier test.
    void SetUp() override
    {
        Engine::Get().Reset();
        Prefs::Instance().DeleteAll();
        StartGame::inited = false;
        savedRoot_ = Resources::Instance().Root();
        Resources::Instance().SetRoot(std::filesystem::path(TW_SOURCE_DIR) / "assets");
    }

    void TearDown() override
    {
        Engine::Get().Reset();
        Prefs::Instance().DeleteAll();
        Resources::Instance().SetRoot(savedRoot_);
        StartGame::inited = false;
    }

    // Frames until the main scene is up (bounded, so a stuck loader fails rather than hangs).
    bool RunUntilMainScene(int maxFrames)
    {
        // The scene is checked before each step, so no frame runs after the main scene has become
        // active.
        for (int i = 0; i < maxFrames && Engine::Get().activeSceneIndex() != SceneIndex::Main; ++i) {
            Engine::Get().Step();
        }
        return Engine::Get().activeSceneIndex() == SceneIndex::Main;
    }

    std::filesystem::path savedRoot_;
};

// Every object from `root` down, `root` first.
void VisitTree(const GameObject& root, const std::function<void(const GameObject&)>& visit)
{
    // Visits a parent before its children and does not look at active flags, so hidden views are
    // walked as well.
    visit(root);
    for (const auto& child : root.children()) {
        VisitTree(*child, visit);
    }
}

TEST_F(ScenesTest, TheBarTakes401StepsOf002SecondsAndIsFullWhenTheMainSceneOpens)
{
    int steps = 0;
    float last = -1;
    float valueAtMainScene = -1;
    // Runs when the main scene is built and keeps the bar's value at that moment. It stays -1 if
    // the scene is never built.
    Engine::Get().RegisterScene(SceneIndex::Main, [&] { valueAtMainScene = last; });
    // "class": the free function StartGame (GameEntry.h) hides the component's name here.
    class StartGame* loader = nullptr;
    Engine::Get().RegisterScene(SceneIndex::Loading, [&] { loader = StartGame::Build(8); });
    // The builder runs inside this call, so `loader` is set before the first frame. That lets the
    // listener below be added in time to count from the first step.
    Engine::Get().LoadScene(SceneIndex::Loading);

    ASSERT_NE(loader, nullptr);
    ASSERT_NE(loader->slider, nullptr);
    loader->slider->onValueChanged.AddListener([&](float value) {
        ++steps;
        last = value;
    });
    EXPECT_FALSE(StartGame::inited);

    // 401 steps in 8 s of 1/60 s frames: 480 frames.
    ASSERT_TRUE(RunUntilMainScene(900));
    EXPECT_TRUE(StartGame::inited);
    EXPECT_EQ(steps, 401);
    EXPECT_FLOAT_EQ(valueAtMainScene, 8);
}

// A loading time and a frame length, both in seconds, with the name the test gets.
struct LoadingCase {
    const char* name;
    double loadingTime;
    double frame;
};

class LoadingTimeTest : public ScenesTest, public ::testing::WithParamInterface<LoadingCase> {};

// A wait per step of the bar lasted two 1/60 s frames: the 8 s screen took 13.4 s.
TEST_P(LoadingTimeTest, TheLoadingScreenLastsTheTimeItNamesWithinOneFrame)
{
    const LoadingCase c = GetParam();
    Engine::Get().RegisterScene(SceneIndex::Main, [] {});
    Engine::Get().RegisterScene(SceneIndex::Loading, [&] { StartGame::Build(static_cast<float>(c.loadingTime)); });
    Engine::Get().LoadScene(SceneIndex::Loading);
    int frames = 0;
    // The longest case, 30 s at 60 frames a second, needs about 1800 frames, so the bound is met
    // only by a loader that is stuck.
    while (Engine::Get().activeSceneIndex() != SceneIndex::Main && frames < 100000) {
        Engine::Get().Step(c.frame);
        ++frames;
    }
    const double shown = frames * c.frame;
    // The screen may overrun by at most the frame in which it ends: 8 s in frames of 0.25 s may
    // take 32 or 33 frames, 8 s or 8.25 s. The 1e-6 absorbs rounding in the product.
    EXPECT_GE(shown, c.loadingTime - 1e-6);
    EXPECT_LE(shown, c.loadingTime + c.frame + 1e-6);
}

// The cases cover frames much longer than a 0.02 s step of the bar, frames shorter than one, and a
// loading time of zero, which may take no more than one frame.
INSTANTIATE_TEST_SUITE_P(FrameRates, LoadingTimeTest,
                         ::testing::Values(LoadingCase{"Default60Hz", 8, 1.0 / 60},
                                           LoadingCase{"Default30Hz", 8, 1.0 / 30},
                                           LoadingCase{"Default144Hz", 8, 1.0 / 144},
                                           LoadingCase{"SlowFrames", 8, 0.25}, LoadingCase{"Short60Hz", 0.1, 1.0 / 60},
                                           LoadingCase{"Long60Hz", 30, 1.0 / 60}, LoadingCase{"None", 0, 1.0 / 60}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ScenesTest, TheMainSceneOpenedFirstGoesThroughTheLoadingScene)
{
    GameOptions options;
    options.loadingTime = 0.2;
    RegisterGameScenes(options);

    // Asking for the main scene first must lead to the loading scene. The null LogicManager shows
    // that no main scene is left standing behind it.
    Engine::Get().LoadScene(SceneIndex::Main);
    EXPECT_EQ(Engine::Get().activeSceneIndex(), SceneIndex::Loading);
    EXPECT_EQ(LogicManager::instance, nullptr);

    // 0.2 s is 12 frames of 1/60 s, so 120 leaves ample room.
    ASSERT_TRUE(RunUntilMainScene(120));
    ASSERT_NE(LogicManager::instance, nullptr);
    ASSERT_NE(ViewManager::instance, nullptr);
    EXPECT_NE(ViewManager::instance->homeView, nullptr);
    // The frame rate and the visible views are checked after the main scene has had a frame to
    // start up.
    Engine::Get().Step();
    EXPECT_EQ(Engine::Get().targetFrameRate, LogicManager::FrameRate);
    EXPECT_TRUE(ViewManager::instance->homeView->gameObject().activeSelf());
    EXPECT_FALSE(ViewManager::instance->settingView->gameObject().activeSelf());
}

// Close buttons are what a thumb aims at most; at 120 units they were 43 CSS pixels on a
// 390-pixel-wide phone, under a fingertip's 48.
TEST_F(ScenesTest, EveryCloseButtonOfTheMainSceneIsAFingertipWide)
{
    GameOptions options;
    options.loadingTime = 0.2;
    RegisterGameScenes(options);
    Engine::Get().LoadScene(SceneIndex::Main);
    ASSERT_TRUE(RunUntilMainScene(120));
    std::vector<std::string> closes;
    VisitTree(ViewManager::instance->gameObject(), [&](const GameObject& object) {
        // The name alone is not enough: the object must carry a Button, as its own rectangle is
        // what gets measured.
        if ((object.name() == "ClickClose" || object.name() == "Close") && object.GetComponent<Button>()) {
            Rect rect = RectTransform::Of(object)->rect();
            closes.push_back(UIQuery::PathOf(object));
            // On a canvas 1080 units wide shown at 390 pixels, 135 units are 48.75 pixels, just
            // over the 48 wanted.
            EXPECT_GE(rect.width, 135) << closes.back();
            EXPECT_GE(rect.height, 135) << closes.back();
        }
    });
    // Without this, renamed buttons would let the test pass with nothing measured.
    EXPECT_FALSE(closes.empty());
}

TEST_F(ScenesTest, LoadingLabelsAreReadInThePlayersLanguageBeforeTheMainSceneLoadsItsTable)
{
    struct Case {
        SystemLanguage language;
        const char* tagline;
        const char* loading;
        const char* title;
    };
    for (Case c : {Case{SystemLanguage::English, "Twist, sort, relax.", "Loading...", "Twistwork"},
                   Case{SystemLanguage::Chinese, "拧一拧，排一排，放松一下", "加载中...", "扭扭螺丝"}}) {
        // A fresh process: no table has been read yet.
        {
            // Reading from an empty folder clears whatever table an earlier test or case left, so
            // the labels have to find their language themselves. The root is put back before the
            // block ends and the folder is removed.
            test::TempDir nothing;
            Resources::Instance().SetRoot(nothing.Path());
            LocalInit::Init(SystemLanguage::English, true);
            Resources::Instance().SetRoot(std::filesystem::path(TW_SOURCE_DIR) / "assets");
        }
        // The language has to be chosen before the loading scene is built, because the labels get
        // their text there.
        SystemInfo::SetLanguageOverride(c.language);
        Engine::Get().Reset();
        class StartGame* loader = nullptr;
        Engine::Get().RegisterScene(SceneIndex::Loading, [&] { loader = StartGame::Build(8); });
        Engine::Get().LoadScene(SceneIndex::Loading);
        ASSERT_NE(loader, nullptr);
        Transform* tagline = loader->transform().Find("Tagline");
        Transform* loading = loader->transform().Find("slider/Loading");
        Transform* title = loader->transform().Find("Title");
        // Stops before a missing label is read through a null pointer.
        ASSERT_TRUE(tagline && loading && title);
        EXPECT_EQ(title->gameObject().GetComponent<Text>()->text(), c.title) << "the same name as on the home screen";
        EXPECT_EQ(tagline->gameObject().GetComponent<Text>()->text(), c.tagline);
        EXPECT_EQ(loading->gameObject().GetComponent<Text>()->text(), c.loading);
    }
    // The override and the loaded table outlive the engine's reset, so both are put back for later
    // tests.
    SystemInfo::SetLanguageOverride(std::nullopt);
    LocalInit::Init(SystemLanguage::English, true);
}

TEST_F(ScenesTest, IconsInTheirOwnColoursAreNeverTinted)
{
    // A tint multiplies the coin's gold or the magnet's red into a dark shape.
    GameOptions options;
    options.loadingTime = 0.2;
    RegisterGameScenes(options);
    Engine::Get().LoadScene(SceneIndex::Main);
    ASSERT_TRUE(RunUntilMainScene(120));
    Engine::Get().Step();
    // Icons drawn in several colours of their own, with the names used in failure messages.
    const std::pair<Icon, const char*> ownColours[] = {{Icon::Coin, "coin"},
                                                       {Icon::Magnet, "magnet"},
                                                       {Icon::Hand, "hand"}};
    int seen = 0;
    const auto check = [&](const GameObject& object) {
        const Image* image = object.GetComponent<Image>();
        if (!image) {
            return;
        }
        for (const auto& [icon, name] : ownColours) {
            // Compares sprite pointers, so it relies on Icons::Get handing out the same sprite for
            // an icon each time.
            if (image->sprite() == Icons::Get(icon)) {
                ++seen;
                Color c = image->color();
                // White leaves the sprite's colours unchanged when multiplied. Alpha is left out,
                // so a faded icon still passes.
                EXPECT_TRUE(c.r == 1 && c.g == 1 && c.b == 1)
                    << "the " << name << " at " << UIQuery::PathOf(object) << " is tinted";
            }
        }
    };
    // Starts from the scene's roots rather than the view manager, so icons outside the views are
    // checked too.
    for (const auto& root : Engine::Get().sceneRoots()) {
        VisitTree(*root, check);
    }
    EXPECT_GT(seen, 0) << "the walk found the icons";
}

} // namespace
} // namespace tw
