/*
 * Drives the prop shop the way a player would, by clicking named objects over a running level, and
 * checks the coins, prop amounts, stored values and pause flag that follow. The fixture builds the
 * dialog, hands it to the views and the board, and keeps it hidden. OpenShop then starts level 1
 * and taps a prop the player has run out of, which shows the dialog with one button for each
 * offer. Time has to be stepped by hand: old buttons go at the next frame, and an advert pays
 * after some simulated seconds. The last test works without the shop and checks the counters that
 * follow DataCenter.
 */
#include "ScreenFixture.h"

#include "src/kit/Tips.h"
#include "src/kit/ui/UiKit.h"
#include "src/screens/meta/BuyItemView.h"
#include "src/screens/meta/PropItem.h"

using namespace tw;
using namespace tw::test;

namespace {

void StepSeconds(double seconds) { Engine::Get().StepSeconds(seconds); }

using Offer = BuyItemView::BuyItem;

// The level screen with the shop over it, selling swaps for 50 coins and auto-steps for 150,
// one of each for an advert; a task catalogue that counts adverts.
class ShopTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The lines end in \r\n, while the toast test expects "Not enough coins" with nothing
        // after it, so the reader has to drop the carriage return. The text must be written before
        // LocalInit::Init runs.
        assets.Write("lang/Language_En.txt", "Level==Level \r\nNotEnoughCoins==Not enough coins\r\n");
        LocalInit::Init(SystemLanguage::English, true);
        shop = BuyItemView::Build(&normal->gameObject().parentObject()->transform());
        views->buyItemView = shop;
        shop->board = board;
        shop->gameObject().SetActive(false);
        // An offer holds the amount, the price and whether an advert pays for it. Its place in the
        // list ends the button's name, so these two become BuyCoin0 and BuyAd1.
        shop->swapList = {Offer{3, 50, false}, Offer{1, 0, true}};
        shop->autoList = {Offer{3, 150, false}, Offer{1, 0, true}};
        logic->config.itask.tasks = {Task{0, 5, ITask::TaskType::Ads, ITask::RewardType::Coin, "coin", 10, "TaskDescAds"}};
    }

    // The offer buttons the player can see, in order.
    std::vector<std::string> Buttons() const
    {
        std::vector<std::string> names;
        for (const auto& child : shop->offerParent->gameObject().children()) {
            // A second Show hides the earlier buttons before they are removed, so counting every
            // child would mix both sets until the next frame.
            if (child->activeInHierarchy()) {
                names.push_back(child->name());
            }
        }
        return names;
    }

    // Needs an empty stock of the prop, because a tap with one in hand uses it and leaves the shop
    // closed. The return type must stay void for ASSERT_TRUE to compile.
    void OpenShop(Config::PropType type)
    {
        Play(1);
        Click(normal->gameObject(), type == Config::PropType::Swap ? "ClickSwap" : "ClickAuto");
        ASSERT_TRUE(shop->gameObject().activeSelf());
        Engine::Get().Step(); // buttons of an earlier showing are gone
    }

    int AdsProgress() { return DataCenter::instance->GetTaskProgress(0).pg; }

    BuyItemView* shop = nullptr;
};

} // namespace

TEST_F(ShopTest, APropTappedWithNoneLeftOpensItsOffersAndPausesTheLevel)
{
    for (auto type : {Config::PropType::Swap, Config::PropType::AutoStep}) {
        OpenShop(type);
        EXPECT_TRUE(board->isGamePause);
        EXPECT_EQ(shop->pType, type);
        EXPECT_EQ(Buttons(), (std::vector<std::string>{"BuyCoin0", "BuyAd1"}));
        GameObject* coin = Find(shop->gameObject(), "BuyCoin0");
        EXPECT_EQ(TextOf(Find(*coin, "TextPrice")->GetComponent<Text>()), type == Config::PropType::Swap ? "50" : "150");
        EXPECT_EQ(TextOf(Find(*coin, "TextNum")->GetComponent<Text>()), "+3");
        EXPECT_EQ(shop->icon->sprite(), type == Config::PropType::Swap ? shop->spSwap : shop->spAuto);
        Click(shop->gameObject(), "Close");
        EXPECT_FALSE(shop->gameObject().activeSelf());
        EXPECT_FALSE(board->isGamePause);
    }
}

TEST_F(ShopTest, NotEnoughCoinsShowsTheToastAndChangesNothing)
{
    OpenShop(Config::PropType::Swap);
    DataCenter::instance->AddCoin(40);
    // The list of toasts is compared by growth, so toasts shown earlier do not matter.
    const auto toasts = Tips::Shown().size();
    Click(shop->gameObject(), "BuyCoin0");
    ASSERT_EQ(Tips::Shown().size(), toasts + 1);
    EXPECT_EQ(Tips::Shown().back(), "Not enough coins");
    EXPECT_EQ(DataCenter::instance->coin, 40);
    EXPECT_EQ(DataCenter::instance->swap, 0);
    EXPECT_TRUE(shop->gameObject().activeSelf()) << "the dialog stays open";
    EXPECT_TRUE(board->isGamePause);
}

TEST_F(ShopTest, BuyingPaysClosesUnpausesAndEveryCounterFollowsAtOnce)
{
    struct Case {
        int price, coins, left;
    };
    // With 120 coins, a price of 50 leaves 70 and a price of 100 leaves 20. A price of 120 leaves
    // 0, so having exactly the price is enough.
    for (Case c : {Case{50, 120, 70}, Case{100, 120, 20}, Case{120, 120, 0}}) {
        // Each case starts from nothing: swaps bought in the case before would keep the shop from
        // opening, and leftover coins would spoil the sums.
        Prefs::Instance().DeleteAll();
        DataCenter::Init();
        shop->swapList = {Offer{3, c.price, false}};
        Text* homeCoins = kit::Label("HomeCoins", &home->transform(), "", 40);
        home->gameObject().SetActive(true);
        PropItem::Attach(*homeCoins, Config::PropType::Coin);
        DataCenter::instance->AddCoin(c.coins);
        OpenShop(Config::PropType::Swap);
        Click(shop->gameObject(), "BuyCoin0");
        EXPECT_EQ(DataCenter::instance->coin, c.left) << c.price;
        EXPECT_EQ(DataCenter::instance->swap, 3);
        EXPECT_FALSE(shop->gameObject().activeSelf());
        EXPECT_FALSE(board->isGamePause);
        EXPECT_EQ(TextOf(normal->swapCountTxt), "3");
        EXPECT_EQ(TextOf(homeCoins), std::to_string(c.left));
        EXPECT_EQ(Prefs::Instance().GetInt("coin"), c.left);
    }
}

TEST_F(ShopTest, ShowingTheDialogTwiceLeavesOnlyTheSecondSetOfButtons)
{
    // Three offers here against two for swaps, so a leftover first set would show up as five
    // children.
    shop->autoList = {Offer{3, 150, false}, Offer{5, 200, false}, Offer{1, 0, true}};
    OpenShop(Config::PropType::Swap);
    shop->Show(Config::PropType::AutoStep);
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"BuyCoin0", "BuyCoin1", "BuyAd2"}));
    Engine::Get().Step();
    EXPECT_EQ(shop->offerParent->gameObject().children().size(), 3u) << "the first set is gone";
    EXPECT_EQ(shop->btns.size(), 3u);
    DataCenter::instance->AddCoin(500);
    // The second auto-step offer gives 5 for 200 coins. In the swap list the second place is an
    // advert, so this button can come only from the second showing.
    Click(shop->gameObject(), "BuyCoin1");
    EXPECT_EQ(DataCenter::instance->autoStep, 5);
    EXPECT_EQ(DataCenter::instance->swap, 0);
}

TEST_F(ShopTest, AnAdvertPaysOnlyWhenItsRewardIsEarned)
{
    InstallAds("noreward");
    OpenShop(Config::PropType::AutoStep);
    // A marker value: a declined advert must leave it at 30, and a paid one sets it back to 0.
    board->clickCount = 30;
    Click(shop->gameObject(), "BuyAd1");
    StepSeconds(3);
    EXPECT_EQ(DataCenter::instance->autoStep, 0) << "a declined advert pays nothing";
    EXPECT_EQ(AdsProgress(), 0);
    EXPECT_EQ(board->clickCount, 30);
    EXPECT_TRUE(shop->gameObject().activeSelf());

    LocalAdsProvider::Installed()->SetMode("fill");
    Click(shop->gameObject(), "BuyAd1");
    StepSeconds(3);
    EXPECT_EQ(DataCenter::instance->autoStep, 1);
    EXPECT_EQ(AdsProgress(), 1);
    EXPECT_EQ(board->clickCount, 0);
    EXPECT_FALSE(shop->gameObject().activeSelf());
    EXPECT_FALSE(board->isGamePause);
}

TEST_F(ShopTest, ASwapInHandIsUsedWithoutTheShop)
{
    Play(1);
    DataCenter::instance->AddSwap(1);
    Click(normal->gameObject(), "ClickSwap");
    EXPECT_FALSE(shop->gameObject().activeSelf());
}

TEST_F(ScreenTest, PropCountersShowTheirAmountShortAndFollowOnlyWhileShown)
{
    struct Case {
        Config::PropType type;
        void (DataCenter::*add)(std::int32_t);
        int amount;
        const char* shown;
    };
    // Below a thousand the amount is shown as it is. 1250000 is 1.25 million, which shows as 1.3M,
    // so the half is rounded up.
    const Case cases[] = {
        {Config::PropType::Coin, &DataCenter::AddCoin, 1500, "1.5K"},
        {Config::PropType::Ticket, &DataCenter::AddTicket, 7, "7"},
        {Config::PropType::Swap, &DataCenter::AddSwap, 12, "12"},
        {Config::PropType::AutoStep, &DataCenter::AddAutoStep, 1250000, "1.3M"},
    };
    for (const Case& c : cases) {
        Prefs::Instance().DeleteAll();
        DataCenter::Init();
        Text* label = kit::Label("Counter", &home->transform(), "", 40);
        home->gameObject().SetActive(true);
        PropItem* item = PropItem::Attach(*label, c.type);
        EXPECT_EQ(label->text(), "0");
        (DataCenter::instance->*c.add)(c.amount);
        EXPECT_EQ(label->text(), c.shown);
        // The amount is taken away while the label's parent is hidden, so the old text must
        // survive until the parent is shown again.
        home->gameObject().SetActive(false);
        (DataCenter::instance->*c.add)(-c.amount);
        EXPECT_EQ(label->text(), c.shown) << "a hidden counter is left alone";
        home->gameObject().SetActive(true);
        EXPECT_EQ(label->text(), "0") << "and catches up when shown";
        GameObject::DestroyImmediate(&item->gameObject());
    }
}
