/*
 * Tests the settings dialog on a small scene of its own: a board, a sound manager, a canvas and
 * the dialog. Most tests open the dialog, call its click handlers directly and compare the button
 * sprites with the player data, the stored preferences and the sound volumes. Player data,
 * preferences, options and resources are shared by the whole process, so the fixture clears them
 * before a test or puts them back after it.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/board/MapManager.h"
#include "src/kit/GameOptions.h"
#include "src/kit/LocalInit.h"
#include "src/kit/SoundManager.h"
#include "src/profile/DataCenter.h"
#include "src/screens/meta/SettingView.h"
#include "tests/support/SourceFiles.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

class SettingViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Get().Reset();
        // Preferences are emptied before DataCenter::Init, which reads them; the other way round,
        // switches stored by an earlier test would be loaded.
        Prefs::Instance().DeleteAll();
        DataCenter::Init();
        board = GameObject::Create("MapManager")->AddComponent<MapManager>();
        GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        GameObject* canvas = CreateUIObject("Canvas", nullptr);
        canvas->AddComponent<Canvas>();
        view = SettingView::Build(&canvas->transform());
        view->board = board;
        // Starts closed, so that Open goes through a real opening.
        view->gameObject().SetActive(false);
    }

    void TearDown() override
    {
        Engine::Get().Reset();
        DataCenter::Shutdown();
        Prefs::Instance().DeleteAll();
        // The options outlive the fixture, so a developer run would otherwise show its button in
        // later tests.
        Developer(false);
    }

    static void Developer(bool on)
    {
        // Starts from default options, so the call resets every other option along with setting
        // developer.
        GameOptions options;
        options.developer = on;
        SetCurrentGameOptions(options);
    }

    void Open()
    {
        ViewBase::Open(view);
        Engine::Get().Step();
    }

    MapManager* board = nullptr;
    SettingView* view = nullptr;
};

// The two flags are independent: inLevel decides between the level buttons and the version label,
// developer alone decides on the extra button. The four instances cover each combination.
struct Context {
    const char* name;
    bool inLevel;
    bool developer;
};

class SettingViewContext : public SettingViewTest, public ::testing::WithParamInterface<Context> {};

TEST_P(SettingViewContext, ShowsTheButtonsOfWhereItWasOpenedFrom)
{
    const Context& c = GetParam();
    Developer(c.developer);
    // Both conditions are set before Open, since the dialog chooses its buttons from them as it
    // opens.
    board->isGameing = c.inLevel;
    Open();
    // The pause is set from the home screen too, where no level is being played.
    EXPECT_TRUE(board->isGamePause);
    EXPECT_EQ(view->btns->activeInHierarchy(), c.inLevel);
    EXPECT_EQ(view->versionLabel->gameObject().activeInHierarchy(), !c.inLevel);
    EXPECT_EQ(view->gmBtn->activeInHierarchy(), c.developer);

    view->ClickClose();
    EXPECT_FALSE(board->isGamePause) << "closing always resumes the board";
    EXPECT_FALSE(view->gameObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Contexts, SettingViewContext,
                         ::testing::Values(Context{"home", false, false}, Context{"level", true, false},
                                           Context{"homeDeveloper", false, true},
                                           Context{"levelDeveloper", true, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SettingViewTest, TheVersionLabelNamesTheBuildInThePlayersLanguage)
{
    struct Case {
        SystemLanguage language;
        const char* prefix;
    };
    // The root is kept and put back at the end. The checks in between use EXPECT, so a wrong label
    // does not skip the restoring line.
    const auto root = Resources::Instance().Root();
    Resources::Instance().SetRoot(test::Source / "assets");
    for (Case c : {Case{SystemLanguage::English, "Version "}, Case{SystemLanguage::Chinese, "版本 "}}) {
        // The language changes while the dialog is closed, and the next opening has to fill the
        // label again in that language.
        LocalInit::Init(c.language, true);
        Open();
        EXPECT_EQ(view->versionLabel->text(), c.prefix + SystemInfo::AppVersion());
        view->ClickClose();
    }
    Resources::Instance().SetRoot(root);
}

TEST_F(SettingViewTest, SoundOffSilencesMusicAndEffectsAndOnRestoresBoth)
{
    Open();
    view->ClickVolume();
    EXPECT_FALSE(DataCenter::instance->isVolumeOn);
    // Sprite 0 is the off face and sprite 1 the on face, for each of the switches.
    EXPECT_EQ(view->btnMusic->sprite(), view->sps[0]);
    EXPECT_EQ(SoundManager::Musicvolume(), 0);
    EXPECT_EQ(SoundManager::Soundvolume(), 0);
    // The fallback is 1, so a missing key would read as on and fail: the 0 must really have been
    // stored.
    EXPECT_EQ(Prefs::Instance().GetInt("volumeOn", 1), 0);

    view->ClickVolume();
    EXPECT_TRUE(DataCenter::instance->isVolumeOn);
    EXPECT_EQ(view->btnMusic->sprite(), view->sps[1]);
    EXPECT_EQ(SoundManager::Musicvolume(), 1);
    EXPECT_EQ(SoundManager::Soundvolume(), 1);
}

TEST_F(SettingViewTest, VibrationSwitchesOnItsOwn)
{
    Open();
    view->ClickVibration();
    EXPECT_FALSE(DataCenter::instance->isVibrationOn);
    // The sound switch is checked as well, because both switches share the same two sprites and
    // could be mixed up.
    EXPECT_TRUE(DataCenter::instance->isVolumeOn);
    EXPECT_EQ(view->btnVibration->sprite(), view->sps[0]);
    EXPECT_EQ(view->btnMusic->sprite(), view->sps[1]);
}

TEST_F(SettingViewTest, TheDeveloperButtonGrantsResources)
{
    Open();
    view->ClickGM();
    // Plain totals are enough, as the emptied preferences give a new player without coins or
    // props.
    EXPECT_EQ(DataCenter::instance->coin, 100);
    EXPECT_EQ(DataCenter::instance->swap, 100);
    EXPECT_EQ(DataCenter::instance->autoStep, 10);
}

} // namespace
} // namespace tw

namespace tw {
namespace {

TEST_F(SettingViewTest, SymbolsAreOffForANewPlayerAndTheSwitchIsStoredUnderItsOwnKey)
{
    Open();
    EXPECT_FALSE(DataCenter::instance->isSymbolsOn);
    EXPECT_EQ(view->btnSymbols->sprite(), view->sps[0]);

    view->ClickSymbols();
    EXPECT_TRUE(DataCenter::instance->isSymbolsOn);
    EXPECT_EQ(view->btnSymbols->sprite(), view->sps[1]);
    // Here the fallback is 0, the opposite of the volume check, so reading 1 proves that the key
    // was written.
    EXPECT_EQ(Prefs::Instance().GetInt("symbolsOn", 0), 1);
    EXPECT_TRUE(DataCenter::instance->isVibrationOn && DataCenter::instance->isVolumeOn) << "on its own";

    // Loads the player data again from the preferences, which stands for a restart of the game.
    DataCenter::Init();
    EXPECT_TRUE(DataCenter::instance->isSymbolsOn) << "read back at the next start";
}

} // namespace
} // namespace tw

namespace tw {
namespace {

TEST_F(SettingViewTest, TheSwitchesWereShorterThanAFinger)
{
    // The dialog is not opened: the sizes are those given by Build. Requiring a Button on the same
    // object makes sure that the measured rectangle is the one that takes the tap.
    for (GameObject* part : {&view->btnMusic->gameObject(), &view->btnVibration->gameObject(),
                             &view->btnSymbols->gameObject(), view->gmBtn}) {
        ASSERT_NE(part->GetComponent<Button>(), nullptr) << part->name();
        const Rect r = RectTransform::Of(*part)->rect();
        EXPECT_GE(r.width, 120) << part->name();
        EXPECT_GE(r.height, 120) << part->name();
    }
}

} // namespace
} // namespace tw
