/*
 * Opens the real calendar dialog on a fixed date with a known seven-day reward file, presses its
 * buttons and compares what follows in the tiles, the player's totals and the two stored values
 * "dayIndex" and "daySign". The stored index is the day due next, from 1 to 7, while view->days
 * counts from 0. A test puts stored values or adverts in place first, then calls Show, then
 * clicks, because the dialog works out its state as it opens. The last test uses no fixture and
 * checks the calendar file that ships with the game.
 */
#include "engine/platform/Clock.h"
#include "engine/platform/Culture.h"
#include "src/screens/meta/DailyView.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/SourceFiles.h"

#include <map>

namespace tw::test {
namespace {

using Prop = Config::PropType;

// The real calendar over the cut-down main scene, on a clock that stands at 5 March 2026.
class DailyViewTest : public ScreenTest {
protected:
    // The base fixture runs first because the asset folder and the view registry used below come
    // from it. The dialog is left inactive, so a test can still change preferences or the clock
    // before Show opens it.
    void SetUp() override
    {
        ScreenTest::SetUp();
        Clock::Set(Start);
        // Day 1 pays coins and swaps, so doubling shows on two amounts; day 7 is the richest.
        assets.Write("config/daily.json", R"({"days":[)"
                                          R"({"rewards":[{"pType":0,"amount":50},{"pType":2,"amount":2}]},)"
                                          R"({"rewards":[{"pType":2,"amount":3}]},)"
                                          R"({"rewards":[{"pType":0,"amount":100}]},)"
                                          R"({"rewards":[{"pType":3,"amount":1}]},)"
                                          R"({"rewards":[{"pType":1,"amount":4}]},)"
                                          R"({"rewards":[{"pType":2,"amount":5}]},)"
                                          R"({"rewards":[{"pType":0,"amount":300},{"pType":3,"amount":3}]}]})");
        GameObject* canvas = CreateUIObject("Canvas", nullptr);
        canvas->AddComponent<Canvas>();
        view = DailyView::Build(&canvas->transform());
        views->dailyView = view;
        view->gameObject().SetActive(false);
    }

    void TearDown() override
    {
        // The clock is set through a static call and outlives the fixture, so a fixed date left
        // behind would reach later tests.
        Clock::UseSystem();
        ScreenTest::TearDown();
    }

    void Show() { ViewBase::Open(view); }

    // What the calendar shows, day by day: 'T' taken, 'H' highlighted (not taken), '.' plain.
    std::string Tiles() const
    {
        std::string out;
        json::Value dump = view->Dump();
        // Taken is tested before highlighted, so a day with both marks prints 'T'. With day 1
        // signed and day 2 due on a later date the result is "TH.....".
        for (const auto& day : dump["days"]) {
            out += day["taken"].get<bool>() ? 'T' : day["highlighted"].get<bool>() ? 'H' : '.';
        }
        return out;
    }

    bool ButtonsShown() const { return view->btns->activeSelf(); }
    bool NoticeShown() const { return view->signedTxt->activeSelf(); }
    // The default of -1 lies outside the days 1 to 7, so it shows that no index has been stored at
    // all.
    static int StoredIndex() { return Prefs::Instance().GetInt("dayIndex", -1); }
    static DataCenter& Data() { return *DataCenter::instance; }

    // Ten in the morning is far from midnight, and shifting by multiples of 86400 seconds lands on
    // another date at the same hour.
    static constexpr DateTime Start{2026, 3, 5, 10, 0, 0};
    DailyView* view = nullptr;
};

TEST_F(DailyViewTest, ANewPlayerSeesDayOneToTakeAndSigningPaysItAndStoresDayTwo)
{
    Show();
    EXPECT_EQ(Tiles(), "H......");
    EXPECT_TRUE(ButtonsShown());
    EXPECT_FALSE(NoticeShown());

    // One press pays both rewards of day 1. The index moves from 1 to 2, yet day 2 stays plain in
    // the tiles because today is already signed.
    Click(view->gameObject(), "ClickSign");
    EXPECT_EQ(Data().coin, 50);
    EXPECT_EQ(Data().swap, 2);
    EXPECT_EQ(StoredIndex(), 2);
    EXPECT_EQ(Prefs::Instance().GetString("daySign"), "3/5/2026");
    EXPECT_EQ(Tiles(), "T......");
    EXPECT_FALSE(ButtonsShown());
    EXPECT_TRUE(NoticeShown());
}

TEST_F(DailyViewTest, TheTilesShowTheDaysRewards)
{
    Show();
    const GameObject* day7 = view->days[6].dayItem;
    // The labels follow the order of the rewards in the file: day 7 lists 300 of type 0 first,
    // then 3 of type 3.
    auto count = [&](const char* name) { return TextOf(day7->transform().Find(name)->gameObject().GetComponent<Text>()); };
    EXPECT_EQ(count("CountText1"), "x300");
    EXPECT_EQ(count("CountText2"), "x3");
    auto* icon = day7->transform().Find("Reward2")->gameObject().GetComponent<Image>();
    // The sprite array is indexed by the numeric value of the prop type.
    EXPECT_EQ(icon->sprite(), view->spType[static_cast<int>(Prop::AutoStep)]);
}

TEST_F(DailyViewTest, DoublingAfterAVideoPaysTwiceEachAmount)
{
    InstallAds("fill");
    Show();
    Click(view->gameObject(), "ClickDouble");
    // The video runs on engine time, so the reward arrives while these two seconds are stepped.
    // Both amounts double, 50 to 100 and 2 to 4, but the index still moves by a single day.
    Engine::Get().StepSeconds(2);
    EXPECT_EQ(Data().coin, 100);
    EXPECT_EQ(Data().swap, 4);
    EXPECT_EQ(StoredIndex(), 2);
    EXPECT_TRUE(NoticeShown());
}

TEST_F(DailyViewTest, AVideoClosedBeforeItsRewardPaysNothingAndKeepsTheDay)
{
    InstallAds("noreward");
    Show();
    Click(view->gameObject(), "ClickDouble");
    Engine::Get().StepSeconds(2);
    EXPECT_EQ(Data().coin, 0);
    // Nothing was stored, so day 1 is still due and can be signed or doubled again.
    EXPECT_EQ(StoredIndex(), -1);
    EXPECT_TRUE(ButtonsShown());
}

TEST_F(DailyViewTest, SigningOnTheSeventhDayWrapsToTheFirst)
{
    // A stored 7 means that six days are taken and the seventh is due.
    Prefs::Instance().SetInt("dayIndex", 7);
    Show();
    EXPECT_EQ(Tiles(), "TTTTTTH");
    Click(view->gameObject(), "ClickSign");
    EXPECT_EQ(Data().coin, 300);
    EXPECT_EQ(Data().autoStep, 3);
    EXPECT_EQ(StoredIndex(), 1);

    // After the wrap the index is 1, so no day counts as taken, and today's signature keeps day 1
    // from being highlighted. That gives seven plain tiles with the notice on.
    view->Hide();
    Show();
    EXPECT_EQ(Tiles(), ".......");
    EXPECT_TRUE(NoticeShown());
}

TEST_F(DailyViewTest, SkippedDatesCostNothing)
{
    Show();
    Click(view->gameObject(), "ClickSign");
    view->Hide();
    // Three dates go by without the game; the fourth brings the player back.
    Clock::Set(Start.AddSeconds(4 * 86400));
    Show();
    // Four days on it is 9 March, but the index still says 2. Day 2 is offered, not day 5, and the
    // round does not start over.
    EXPECT_EQ(Tiles(), "TH.....");
    EXPECT_TRUE(ButtonsShown());
    Click(view->gameObject(), "ClickSign");
    EXPECT_EQ(Data().swap, 2 + 3);
    EXPECT_EQ(StoredIndex(), 3);
}

TEST_F(DailyViewTest, TheSameDateSignsOnceButADateSetBackSignsAgain)
{
    Show();
    Click(view->gameObject(), "ClickSign");
    // A second press of a stale button pays nothing more.
    view->ClickSign();
    EXPECT_EQ(Data().coin, 50);
    EXPECT_EQ(StoredIndex(), 2);

    view->Hide();
    // 4 March lies before the stored 5 March. The stored date blocks signing on that same date,
    // not on earlier ones, so day 2 is paid here.
    Clock::Set(Start.AddSeconds(-86400));
    Show();
    EXPECT_TRUE(ButtonsShown());
    Click(view->gameObject(), "ClickSign");
    EXPECT_EQ(Data().swap, 2 + 3);
    EXPECT_EQ(StoredIndex(), 3);
}

TEST_F(DailyViewTest, SwitchingLanguageSignedTheSameDayTwice)
{
    // Signed today while the game was in Chinese; now it runs in English.
    Prefs::Instance().SetString("daySign", "2026/3/5");
    Prefs::Instance().SetInt("dayIndex", 2);
    // The stored text has the year first, while the English game writes "3/5/2026". Comparing the
    // two as plain strings would miss that they are the same date and pay a second time.
    EXPECT_TRUE(DailyView::SignedToday());
    Show();
    EXPECT_FALSE(ButtonsShown());
    EXPECT_TRUE(NoticeShown());
}

TEST_F(DailyViewTest, AStoredStepOutsideTheCycleReadsAsTheFirst)
{
    // 0 and 8 are the nearest values outside 1 to 7, and -3 covers the negative side.
    for (int stored : {0, 8, -3}) {
        Prefs::Instance().SetInt("dayIndex", stored);
        EXPECT_EQ(DailyView::StoredDayIndex(), 1) << stored;
    }
    // The same rule seen through the dialog: 99 is read as day 1, so the next stored index is 2
    // and not 100.
    Prefs::Instance().SetInt("dayIndex", 99);
    Show();
    Click(view->gameObject(), "ClickSign");
    EXPECT_EQ(Data().coin, 50) << "day 1 paid";
    EXPECT_EQ(StoredIndex(), 2);
}

TEST_F(DailyViewTest, AShortCalendarFileIsFilledToSevenDays)
{
    // This replaces the fixture's file with a single day. Its own amount of 9 has to survive while
    // the days after it are filled in.
    assets.Write("config/daily.json", R"({"days":[{"rewards":[{"pType":2,"amount":9}]}]})");
    DailyView::Calendar calendar = DailyView::Calendar::Load();
    ASSERT_EQ(calendar.days.size(), 7u);
    EXPECT_EQ(calendar.days[0].rewards[0].amount, 9);
    EXPECT_FALSE(calendar.days[6].rewards.empty());
}

// The shipped cycle: seven days of coins, swaps and auto-steps, one day with more than one
// reward, and the seventh the richest in every kind it pays.
TEST(ShippedCalendar, SevenDaysWithTheSeventhTheRichest)
{
    // Calendar::Load fills a short file up to seven days, so a count taken from its result would
    // say nothing about the file itself.
    auto calendar = json::Read<DailyView::Calendar>(ReadFile(Source / "assets/config/daily.json"));
    ASSERT_TRUE(calendar);
    ASSERT_EQ(calendar->days.size(), 7u);
    std::map<Prop, int> best;
    bool several = false;
    for (const auto& day : calendar->days) {
        several = several || day.rewards.size() > 1;
        for (const auto& reward : day.rewards) {
            EXPECT_GT(reward.amount, 0);
            // A kind met for the first time starts at 0 in the map, so its first positive amount
            // becomes the best so far.
            best[reward.pType] = std::max(best[reward.pType], reward.amount);
        }
    }
    EXPECT_TRUE(several);
    for (Prop kind : {Prop::Coin, Prop::Swap, Prop::AutoStep}) {
        // Without this check best[kind] would insert a 0 for a kind that no day pays, and the
        // comparison with a seventh of 0 would pass.
        ASSERT_TRUE(best.contains(kind)) << static_cast<int>(kind);
        // Stays 0 if day 7 does not pay this kind, which then fails against the positive best. Day
        // 7 therefore has to pay all three kinds.
        int seventh = 0;
        for (const auto& reward : calendar->days[6].rewards) {
            if (reward.pType == kind) seventh = reward.amount;
        }
        EXPECT_EQ(seventh, best[kind]) << static_cast<int>(kind);
    }
}

} // namespace
} // namespace tw::test
