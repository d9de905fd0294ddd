/*
 * Checks how skins are unlocked, put on and drawn, using a catalogue with each way of earning one.
 * Tests reach a skin either through the skins screen, by clicking ClickSkin or ClickTip plus its
 * index, or by winning real one-move levels with Win. Results are read from DataCenter, from Prefs
 * and from the parts of each tile, such as the lock, the advert mark and the caption. Unlocking
 * and selecting are separate steps throughout: the tap that pays for a skin leaves the old one on,
 * and a later tap puts the new one on.
 */
#include "MetaFixture.h"

#include "engine/services/LocalAdsProvider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/board/PieceArt.h"
#include "src/kit/TaskManager.h"
#include "src/kit/Tips.h"
#include "src/screens/meta/SkinsView.h"
#include "tests/screens/QuickAds.h"

#include <memory>

using namespace tw;
using namespace tw::test;

namespace {

using U = ISkin::SkinUnlockType;

// Skin 0 is everyone's; 1 is earned by winning level 10, 2 by finishing three puzzles, 3 costs
// 500 coins and 4 one advert.
class SkinsTest : public MetaTest {
protected:
    void SetUp() override
    {
        MetaTest::SetUp();
        // The last number is what the unlock type asks for: a level, a count of puzzles or a
        // price. Index and art name part ways after skin 2, so skin 3 is drawn with "skin_4",
        // which the piece test relies on.
        LogicManager::instance->config.iskin.skins = {Skin{0, "skin_0", U::Normal, 0}, Skin{1, "skin_1", U::Normal, 10},
                                                      Skin{2, "skin_2", U::Puzzle, 3}, Skin{3, "skin_4", U::Coin, 500},
                                                      Skin{4, "skin_5", U::Ads, 0}};
        LogicManager::instance->config.itask.tasks = {
            Task{0, 5, ITask::TaskType::Ads, ITask::RewardType::Coin, "coin", 10, "TaskDescNormal"}};
        view = SkinsView::Build(canvas);
        ViewManager::instance->skinsView = view;
        view->gameObject().SetActive(false);
    }

    void TearDown() override
    {
        MetaTest::TearDown();
        // Puts a fresh provider in place of the one a test installed, so that a mode such as
        // "noreward" does not carry over into the next test.
        AdsProvider::Install(std::make_unique<LocalAdsProvider>());
    }

    void Show() { ViewBase::Open(view); }

    const Skin& Catalogue(int index) { return LogicManager::Skins().skins.at(static_cast<std::size_t>(index)); }
    GameObject* Tile(int index) { return view->skins.at(index); }
    bool Shown(int index, const char* part) { return Find(*Tile(index), part)->activeSelf(); }
    std::string Caption(int index) { return Find(*Find(*Tile(index), "Caption"), "Text")->GetComponent<Text>()->text(); }

    // Wins a one-move normal level as level `index`.
    void Win(int index)
    {
        // The level file has to exist before Open loads it. Two pieces in a row of two cells make
        // a level that the single move below finishes.
        WriteLevel("normal_" + std::to_string(index), LevelJson(2, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}})}));
        Open(Config::GameModel::Normal, index);
        Move(0, 0, 1, 0);
        Settle();
        Engine::Get().StepSeconds(1);
        // The stored level equals the index of the level just won, which also proves that the win
        // was registered before the caller looks at the skins.
        ASSERT_EQ(DataCenter::instance->level, index);
    }

    SkinsView* view = nullptr;
};

} // namespace

TEST_F(SkinsTest, TheCoinSkinNeedsItsWholePriceAndIsUnlockedNotSelected)
{
    struct Case {
        int coins;
        bool unlocks;
        int left;
    };
    // One coin short changes nothing and brings a toast. The exact price leaves 0, and 650 leaves
    // 150.
    for (Case c : {Case{499, false, 499}, Case{500, true, 0}, Case{650, true, 150}}) {
        Prefs::Instance().DeleteAll();
        DataCenter::Init();
        DataCenter::instance->AddCoin(c.coins);
        Show();
        const auto toasts = Tips::Shown().size();
        Click(view->gameObject(), "ClickSkin3");
        EXPECT_EQ(DataCenter::instance->coin, c.left) << c.coins;
        EXPECT_EQ(DataCenter::instance->IsSkinUnlocked(3), c.unlocks) << c.coins;
        EXPECT_EQ(Shown(3, "LockIcon"), !c.unlocks) << c.coins;
        EXPECT_EQ(Tips::Shown().size(), toasts + (c.unlocks ? 0 : 1)) << c.coins;
        if (!c.unlocks) {
            EXPECT_EQ(Tips::Shown().back(), "Not enough coins");
        }
        EXPECT_EQ(DataCenter::instance->skin, 0) << "the previous skin stays on";
        EXPECT_TRUE(Shown(0, "EQUP"));
        EXPECT_FALSE(Shown(3, "EQUP"));
    }
    // Carries on from the last case, with skin 3 unlocked, 150 coins left and the screen still
    // open.
    Click(view->gameObject(), "ClickSkin3");
    EXPECT_EQ(DataCenter::instance->skin, 3) << "a second tap puts it on";
    EXPECT_EQ(Prefs::Instance().GetInt("skin"), 3);
    EXPECT_TRUE(Shown(3, "EQUP"));
    EXPECT_FALSE(Shown(0, "EQUP"));
    EXPECT_EQ(DataCenter::instance->coin, 150) << "and costs nothing more";
}

TEST_F(SkinsTest, TappingTheSelectedSkinDoesNothingNotEvenASound)
{
    Show();
    const auto effects = SoundManager::RecentEffects().size();
    Click(view->gameObject(), "ClickSkin0");
    EXPECT_EQ(SoundManager::RecentEffects().size(), effects);
    // Skin 1 is still locked, yet the tap makes a sound. That shows the silence above belongs to
    // the selected skin and not to a sound system that is switched off.
    Click(view->gameObject(), "ClickSkin1");
    EXPECT_EQ(LastEffect(), "Button") << "another skin answers";
    EXPECT_EQ(DataCenter::instance->skin, 0) << "a skin earned by play is not selected before it is won";
}

TEST_F(SkinsTest, TheLevelTenSkinUnlocksOnWinningLevelTenAndNotBefore)
{
    Win(9);
    EXPECT_FALSE(DataCenter::instance->IsSkinUnlocked(1));
    Win(10);
    EXPECT_TRUE(DataCenter::instance->IsSkinUnlocked(1));
    Win(10);
    EXPECT_TRUE(DataCenter::instance->IsSkinUnlocked(1));
    // The unlocked skins are stored as one string, each index followed by "=", so this one holds
    // skins 0 and 1.
    EXPECT_EQ(DataCenter::instance->skinunlock, "0=1=") << "winning again adds no second entry";
    EXPECT_FALSE(DataCenter::instance->IsSkinUnlocked(2)) << "puzzle skins wait for puzzles";
    Show();
    EXPECT_FALSE(Shown(1, "LockIcon"));
    EXPECT_EQ(Caption(1), "Use");
}

TEST_F(SkinsTest, AnAdvertSkinUnlocksOnlyWhenTheRewardIsEarned)
{
    InstallAds("noreward");
    Show();
    EXPECT_TRUE(Shown(4, "ADS"));
    Click(view->gameObject(), "ClickSkin4");
    Engine::Get().StepSeconds(3);
    EXPECT_FALSE(DataCenter::instance->IsSkinUnlocked(4));
    EXPECT_EQ(DataCenter::instance->GetTaskProgress(0).pg, 0) << "a declined advert reports nothing";

    // The mode is changed on the installed provider, so the same open screen and tile get a second
    // try.
    LocalAdsProvider::Installed()->SetMode("fill");
    Click(view->gameObject(), "ClickSkin4");
    Engine::Get().StepSeconds(3);
    EXPECT_TRUE(DataCenter::instance->IsSkinUnlocked(4));
    EXPECT_EQ(DataCenter::instance->GetTaskProgress(0).pg, 1);
    EXPECT_FALSE(Shown(4, "ADS"));
    EXPECT_FALSE(Shown(4, "LockIcon"));
    EXPECT_EQ(DataCenter::instance->skin, 0);
}

TEST_F(SkinsTest, TheHintSaysHowToEarnTheSkinAndPopsInWithAnOvershoot)
{
    struct Case {
        int index;
        const char* text;
    };
    // The figures 10 and 3 in the hints are the numbers those skins carry in the catalogue. The
    // advert skin's 0 is not shown.
    for (Case c : {Case{1, "Win 10 levels"}, Case{2, "Finish 3 challenges"}, Case{4, "Watch a video"}}) {
        Show();
        EXPECT_FALSE(view->tipPanel->activeSelf()) << "every showing starts without the bubble";
        Click(view->gameObject(), "ClickTip" + std::to_string(c.index));
        EXPECT_TRUE(view->tipPanel->activeSelf());
        EXPECT_EQ(view->tipText->text(), c.text);
        EXPECT_FLOAT_EQ(view->tipTrans->localScale().x, 0);
        // The bubble starts at scale 0, is past full size after 0.2 s and rests at exactly 1 by
        // 0.4 s.
        Engine::Get().StepSeconds(0.2);
        EXPECT_GT(view->tipTrans->localScale().x, 1) << "back-out overshoots";
        Engine::Get().StepSeconds(0.2);
        EXPECT_FLOAT_EQ(view->tipTrans->localScale().x, 1);
        view->Hide();
    }
    Show();
    EXPECT_FALSE(Shown(0, "ClickTip0")) << "an unlocked skin has no hint";
}

TEST_F(SkinsTest, TheSelectedSkinIsOnEveryPieceOfTheNextLevel)
{
    DataCenter::instance->AddCoin(500);
    Show();
    // The first tap spends the 500 coins on unlocking, and the second one selects. With one tap
    // the next level would still wear skin 0.
    Click(view->gameObject(), "ClickSkin3");
    Click(view->gameObject(), "ClickSkin3");
    WriteLevel("normal_1", LevelJson(3, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}, {2, 0, B, B}})}));
    Open(Config::GameModel::Normal, 1);
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(At(x, 0)->screwItem->keyAnimSR->sprite(), PieceArt::Skin("skin_4")) << x;
    }
    EXPECT_EQ(Find(*Tile(3), "SkinImage")->GetComponent<Image>()->sprite(), PieceArt::Skin("skin_4"))
        << "the tile shows the same turning part";
}
