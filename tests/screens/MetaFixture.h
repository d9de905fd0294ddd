#pragma once

#include "engine/audio/ClipLibrary.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/kit/LocalInit.h"
#include "src/kit/SoundManager.h"
#include "src/screens/meta/HomeView.h"
#include "tests/screens/BoardScreensFixture.h"
#include "tests/screens/ScreenButtons.h"

#include <filesystem>

namespace tw::test {

// The board's cut-down main scene with the real home screen on a canvas, the button sound and
// the texts the screens around the levels write, on a replaceable clock.
class MetaTest : public BoardScreensTest {
protected:
    void SetUp() override
    {
        BoardScreensTest::SetUp();
        Clock::Set({2026, 12, 30, 9, 0, 0});
        assets.Write("lang/Language_En.txt",
                     "hour==h\r\nminute==min\r\ntaskTimeRemaining==New tasks in\r\nTaskDescNormal==Win {0} levels\r\n"
                     "NotEnoughCoins==Not enough coins\r\nWatchAd==Watch a video\r\nSkinUse==Use\r\nSkinInUse==In Use\r\n"
                     "Completenormallevels==Win {0} levels\r\nCompletepuzzlelevels==Finish {0} challenges\r\n");
        LocalInit::Init(SystemLanguage::English, true);
        std::filesystem::create_directories(assets.Path() / "sounds");
        std::filesystem::copy_file(std::filesystem::path(TW_SOURCE_DIR) / "assets/sounds/Button.wav",
                                   assets.Path() / "sounds/Button.wav");
        // Clips an earlier test's assets lacked were remembered missing.
        ClipLibrary::Instance().Clear();
        GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        GameObject* canvasObject = CreateUIObject("Canvas", nullptr);
        canvasObject->AddComponent<Canvas>();
        canvas = &canvasObject->transform();
        homeView = HomeView::Build(canvas);
        ViewManager::instance->homeView = homeView;
    }

    void TearDown() override
    {
        BoardScreensTest::TearDown();
        Clock::UseSystem();
        LocalInit::Init(SystemLanguage::English, true);
    }

    Transform* canvas = nullptr;
    HomeView* homeView = nullptr;
};

} // namespace tw::test
