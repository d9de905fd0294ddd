#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "engine/services/LocalAdsProvider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/board/BoardObjects.h"
#include "src/board/MapManager.h"
#include "src/kit/AdManager.h"
#include "src/kit/LocalInit.h"
#include "src/kit/LogicManager.h"
#include "src/kit/SoundManager.h"
#include "src/kit/ViewManager.h"
#include "src/profile/DataCenter.h"
#include "src/screens/level/GameNormalView.h"
#include "src/screens/level/LevelCompleteView.h"
#include "src/screens/level/LevelFailView.h"
#include "src/screens/level/LevelReviveView.h"
#include "src/top/GameBoardHost.h"
#include "tests/screens/QuickAds.h"
#include "tests/screens/ScreenButtons.h"
#include "tests/support/GameWorldFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tw::test {

// A screen that counts its openings (home, settings).
class CountingView : public ViewBase {
public:
    // Starts at zero and is never reset here, so a test can expect an exact number of openings.
    int shows = 0;
    void OnShow() override { ++shows; }
};

// The main scene cut down to the board, the level screens and dialogs as the game lays them
// out, and stand-ins for home and settings.
class ScreenTest : public GameWorldTest {
protected:
    void SetUp() override
    {
        GameWorldTest::SetUp();
        assets.Write("lang/Language_En.txt", "Level==Level \r\nLevelComplete==Completed\r\nNoProps==No props left\r\n");
        LocalInit::Init(SystemLanguage::English, true);
        // The two effects are copied from the source tree into the test's own assets. copy_file
        // reports an error when the target exists, so the assets folder must be new for each test;
        // create_directories does not mind running twice.
        for (const char* effect : {"LevelSuccess.wav", "LevelFailed.wav"}) {
            std::filesystem::create_directories(assets.Path() / "sounds");
            std::filesystem::copy_file(std::filesystem::path(TW_SOURCE_DIR) / "assets/sounds" / effect,
                                       assets.Path() / "sounds" / effect);
        }
        // Paired with the Shutdown in TearDown.
        DataCenter::Init();

        logic = GameObject::Create("LogicManager")->AddComponent<LogicManager>();
        board = CreateBoardObjects();
        GameBoardHost::Attach(*board);

        GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        views = GameObject::Create("views")->AddComponent<ViewManager>();
        GameObject* canvasObject = CreateUIObject("Canvas", nullptr);
        canvasObject->AddComponent<Canvas>();
        Transform* canvas = &canvasObject->transform();
        normal = GameNormalView::Build(canvas);
        complete = LevelCompleteView::Build(canvas);
        fail = LevelFailView::Build(canvas);
        revive = LevelReviveView::Build(canvas);
        home = Stand("HomeView", canvas);
        settings = Stand("SettingView", canvas);
        views->gameNormalView = normal;
        views->levelCompleteView = complete;
        views->levelFailView = fail;
        views->levelReviveView = revive;
        views->homeView = home;
        views->settingView = settings;
        // The list type is spelled out because the pointers are of different classes, from which a
        // plain braced list could not deduce one element type. The casts in the next loop serve
        // the same end.
        for (ViewBase* view : std::initializer_list<ViewBase*>{normal, complete, fail, revive, home, settings}) {
            view->board = board;
        }
        // Home and settings are missing from this list because Stand has already hidden them.
        for (ViewBase* view : {static_cast<ViewBase*>(normal), static_cast<ViewBase*>(complete),
                               static_cast<ViewBase*>(fail), static_cast<ViewBase*>(revive)}) {
            view->gameObject().SetActive(false);
        }
    }

    void TearDown() override
    {
        // The scene goes first, then the profile data. The advert provider is replaced by one with
        // default settings, so one that a test set up through InstallAds does not reach the next
        // test.
        Engine::Get().Reset();
        DataCenter::Shutdown();
        LocalInit::Init(SystemLanguage::English, true);
        AdsProvider::Install(std::make_unique<LocalAdsProvider>());
        GameWorldTest::TearDown();
    }

    // The component is added before the object is hidden, and the result keeps its CountingView
    // type so that tests can read `shows`.
    CountingView* Stand(const char* name, Transform* canvas)
    {
        GameObject* object = CreateUIObject(name, canvas);
        auto* view = object->AddComponent<CountingView>();
        object->SetActive(false);
        return view;
    }

    // The index becomes part of the file name: 3 writes maps/normal_3.json. An earlier level of
    // the same index is meant to be replaced.
    void WriteLevel(int index, const std::string& json) { assets.Write("maps/normal_" + std::to_string(index) + ".json", json); }

    // A level of one layer: a green screw in the red hole, a red one in the blue hole, a free
    // green hole and a locked ad hole. One move is left (green home); three cells to solve.
    void WriteOpenLevel(int index)
    {
        // The raw strings join into one JSON text. The green screw at x 0 can go to the green hole
        // at x 2; that empties the red hole, into which the red screw from x 1 can then go.
        WriteLevel(index, R"({"version":"t","xCount":4,"yCount":1,"layers":[{"colors":[],"mapItems":[)"
                          R"({"x":0,"y":0,"g":0,"t":0,"hole":"#D55E00","key":"#009E73"},)"
                          R"({"x":1,"y":0,"g":0,"t":0,"hole":"#0072B2","key":"#D55E00"},)"
                          R"({"x":2,"y":0,"g":0,"t":0,"hole":"#009E73","key":""},)"
                          R"({"x":3,"y":0,"g":0,"t":1,"hole":"","key":""}]}]})");
    }

    // Opens a level the way the home screen does, and plays frames until it is playable.
    void Play(int index)
    {
        // The file has to be there before Show asks for the level, and the view is hidden after
        // SetUp, so it is activated first.
        WriteOpenLevel(index);
        normal->gameObject().SetActive(true);
        normal->Show(index);
        // Stops at the first ready frame and gives up after 120, so a level that never gets ready
        // fails the assertion instead of hanging. That assertion leaves Play alone, not the test
        // that called it.
        for (int i = 0; i < 120 && !board->isReady; ++i) {
            Engine::Get().Step();
        }
        ASSERT_TRUE(board->isReady);
    }

    static std::string TextOf(const Text* label) { return label ? label->text() : "<none>"; }

    // Returns a reference into the LogicManager's own config, so a change made by a test applies
    // to the running scene. Usable once SetUp has created `logic`.
    Tunables& Tuning() { return logic->config.tunables; }

    LogicManager* logic = nullptr;
    MapManager* board = nullptr;
    ViewManager* views = nullptr;
    GameNormalView* normal = nullptr;
    LevelCompleteView* complete = nullptr;
    LevelFailView* fail = nullptr;
    LevelReviveView* revive = nullptr;
    CountingView* home = nullptr;
    CountingView* settings = nullptr;
};

} // namespace tw::test
