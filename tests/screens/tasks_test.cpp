/*
 * Exercises the daily tasks from a report of progress to the claimed reward, together with the
 * reset at a change of date. Progress comes in through TaskManager::DealTask or is set directly on
 * DataCenter's entries, and the task screen turns it into rows with a bar, a claim button and a
 * tick. Claiming pays into DataCenter and marks the entry as taken, and the home screen's badge
 * follows once it is refreshed. Tests set the clock themselves, since both the reset and the time
 * left depend on the local date.
 */
#include "MetaFixture.h"

#include "engine/platform/Culture.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/kit/CoinBurst.h"
#include "src/kit/TaskManager.h"
#include "src/screens/meta/TaskView.h"

using namespace tw;
using namespace tw::test;

namespace {

using TT = ITask::TaskType;
using RT = ITask::RewardType;

// Takes the type before the condition, while Task stores them the other way round. The "coin" icon
// and the description stay the same whatever the type or the reward.
Task MakeTask(int index, TT type, int condition, RT reward = RT::Coin, int amount = 10)
{
    return Task{index, condition, type, reward, "coin", amount, "TaskDescNormal"};
}

class TasksTest : public MetaTest {
protected:
    void SetUp() override
    {
        MetaTest::SetUp();
        // The last task asks for three completed tasks, which is exactly how many others there
        // are.
        SetTasks({MakeTask(0, TT::Normal, 3), MakeTask(1, TT::Ads, 2), MakeTask(2, TT::Prop, 1), MakeTask(3, TT::Task, 3)});
        view = TaskView::Build(canvas);
        ViewManager::instance->taskView = view;
        view->gameObject().SetActive(false);
    }

    void SetTasks(std::vector<Task> tasks) { LogicManager::instance->config.itask.tasks = std::move(tasks); }

    void StartManager()
    {
        GameObject::Create("TaskManager")->AddComponent<TaskManager>();
        // The first frame lets the new component start, and tests look at the stored date right
        // after it.
        Engine::Get().Step();
    }

    void Show()
    {
        ViewBase::Open(view);
        ASSERT_TRUE(view->gameObject().activeSelf());
    }

    // Returns a reference to the live entry, so tests can write progress straight into it. Such a
    // write is not stored until something saves the tasks.
    TaskProgress& Progress(int index) { return DataCenter::instance->GetTaskProgress(index); }

    GameObject* Row(int index) { return view->items.at(index); }
    std::string Shown(int index) { return Find(*Find(*Row(index), "progress"), "Text")->GetComponent<Text>()->text(); }
    bool Claimable(int index) { return Find(*Row(index), "ClickGetReward" + std::to_string(index))->activeSelf(); }
    bool Ticked(int index) { return Find(*Row(index), "TickIcon")->activeSelf(); }
    bool Badge() const { return homeView->taskRed->activeSelf(); }

    // Uses the device's culture, as the stored date does, so comparisons hold whatever language is
    // set.
    static std::string Date(const DateTime& at) { return FormatShortDate(at, CultureFor(SystemInfo::Language())); }

    TaskView* view = nullptr;
};

} // namespace

TEST_F(TasksTest, AFirstStartStoresTodayAndWritesEmptyProgressAtOnce)
{
    ASSERT_FALSE(Prefs::Instance().HasKey("taskTime"));
    StartManager();
    EXPECT_EQ(Prefs::Instance().GetString("taskTime"), Date(Clock::Now()));
    EXPECT_EQ(Prefs::Instance().GetString("taskdata"), R"({"tasks":[]})");
}

TEST_F(TasksTest, AnyChangeOfTheDateStartsTheTasksOver)
{
    struct Case {
        const char* name;
        DateTime stored, now;
        bool reset;
    };
    // What counts is the date and not the hours passed: 23 hours within one day keep the progress,
    // while an hour across midnight clears it. The last case has the same day and month, so the
    // year has to be compared too.
    const Case cases[] = {
        {"same day", {2026, 12, 30, 1, 0, 0}, {2026, 12, 30, 23, 59, 59}, false},
        {"next day", {2026, 12, 30, 23, 0, 0}, {2026, 12, 31, 0, 0, 1}, true},
        {"clock set backwards", {2026, 12, 30, 9, 0, 0}, {2026, 12, 29, 9, 0, 0}, true},
        {"a year on", {2025, 12, 30, 9, 0, 0}, {2026, 12, 30, 9, 0, 0}, true},
    };
    for (const Case& c : cases) {
        Prefs::Instance().SetString("taskTime", Date(c.stored));
        // Marks both kinds of state, a count and a claimed flag, because a reset has to clear
        // both.
        Progress(0).pg = 2;
        Progress(1).gt = true;
        DataCenter::instance->SaveTask();
        Clock::Set(c.now);
        TaskManager::CheckDay();
        EXPECT_EQ(Prefs::Instance().GetString("taskTime"), Date(c.now)) << c.name;
        EXPECT_EQ(Progress(0).pg, c.reset ? 0 : 2) << c.name;
        EXPECT_EQ(Progress(1).gt, !c.reset) << c.name;
    }
}

TEST_F(TasksTest, MidnightResetsWhileTheGameRunsWithinTwoSeconds)
{
    Clock::Set({2026, 12, 30, 23, 59, 59});
    StartManager();
    TaskManager::DealTask(TT::Normal);
    Engine::Get().StepSeconds(0.5);
    // The clock passes midnight between two looks by the manager, so the old progress is still
    // there until more frames run.
    Clock::Advance(1);
    EXPECT_EQ(Progress(0).pg, 1) << "not before the next look";
    Engine::Get().StepSeconds(2);
    EXPECT_EQ(Progress(0).pg, 0);
    EXPECT_EQ(Prefs::Instance().GetString("taskTime"), Date({2026, 12, 31, 0, 0, 0}));
}

TEST_F(TasksTest, OnlyTheFirstTaskOfATypeAdvancesAndTheHomeBadgeFollows)
{
    SetTasks({MakeTask(0, TT::Ads, 2), MakeTask(1, TT::Normal, 1), MakeTask(2, TT::Normal, 1)});
    homeView->OnShow();
    EXPECT_FALSE(Badge());
    TaskManager::DealTask(TT::Normal);
    TaskManager::DealTask(TT::Normal);
    EXPECT_EQ(Progress(1).pg, 2) << "grows past its condition";
    EXPECT_EQ(Progress(2).pg, 0);
    EXPECT_EQ(Progress(0).pg, 0);
    EXPECT_TRUE(Badge()) << "every report refreshes home";
    EXPECT_EQ(Prefs::Instance().GetString("taskdata"),
              R"({"tasks":[{"id":0,"pg":0,"gt":false},{"id":1,"pg":2,"gt":false},{"id":2,"pg":0,"gt":false}]})");
}

TEST_F(TasksTest, TheSummaryTaskCountsCompletedTasksClaimedOrNot)
{
    Show();
    // Tasks 0 and 1 are complete, the second one already claimed, and both count for 2/3.
    // Finishing task 2 makes it 3/3.
    Progress(0).pg = 3;
    Progress(1).pg = 2;
    Progress(1).gt = true;
    view->RefreshUI();
    EXPECT_EQ(Shown(3), "2/3");
    EXPECT_FALSE(Claimable(3));
    Progress(2).pg = 1;
    view->RefreshUI();
    EXPECT_EQ(Shown(3), "3/3");
    EXPECT_TRUE(Claimable(3));
    EXPECT_TRUE(Claimable(0));
    EXPECT_FALSE(Claimable(1));
    EXPECT_TRUE(Ticked(1));
}

TEST_F(TasksTest, ProgressShownStopsAtTheConditionWithAFullBar)
{
    // Seven wins against a condition of 5 must read 5/5. The stored count may pass the condition,
    // so the limit belongs to the display.
    Progress(0).pg = 7;
    SetTasks({MakeTask(0, TT::Normal, 5)});
    Show();
    EXPECT_EQ(Shown(0), "5/5");
    auto* bar = Find(*Row(0), "progress")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(bar->value(), bar->maxValue());
    EXPECT_TRUE(Claimable(0));
}

TEST_F(TasksTest, TheDescriptionColoursItsNumber)
{
    Show();
    EXPECT_EQ(Find(*Row(0), "TaskInfoText")->GetComponent<Text>()->text(), "Win <color=#0088FF>3</color> levels");
    EXPECT_EQ(Find(*Row(0), "TextNum")->GetComponent<Text>()->text(), "+10");
}

TEST_F(TasksTest, TheTimeLeftRunsToTheNextLocalMidnight)
{
    struct Case {
        DateTime now;
        const char* left;
    };
    // From 22:30 to midnight is 1 h 30 min, and at midnight itself a full day is left, not zero.
    // Seconds are dropped: 12:15:59 leaves 11 h 44 min and 1 s.
    for (Case c : {Case{{2026, 12, 30, 22, 30, 0}, "1 h 30 min"}, Case{{2026, 12, 30, 0, 0, 0}, "24 h 0 min"},
                   Case{{2026, 12, 31, 23, 59, 30}, "0 h 0 min"}, Case{{2026, 2, 28, 12, 15, 59}, "11 h 44 min"}}) {
        Clock::Set(c.now);
        EXPECT_EQ(TaskView::TimeLeftText(), c.left);
    }
    Clock::Set({2026, 12, 30, 22, 30, 0});
    Show();
    EXPECT_EQ(view->timeText->text(), "New tasks in: <color=#FF0000>1 h 30 min</color>");
}

TEST_F(TasksTest, ClaimingPaysTheRewardOnceTicksTheRowAndBurstsCoins)
{
    struct Case {
        RT reward;
        // A pointer to the member that the reward must raise, so one loop can check four kinds of
        // reward.
        std::int32_t DataCenter::*field;
    };
    for (Case c : {Case{RT::Coin, &DataCenter::coin}, Case{RT::Ticket, &DataCenter::ticket},
                   Case{RT::Swap, &DataCenter::swap}, Case{RT::AutoStep, &DataCenter::autoStep}}) {
        Prefs::Instance().DeleteAll();
        DataCenter::Init();
        SetTasks({MakeTask(0, TT::Prop, 1, c.reward, 25)});
        // The screen has rows from the task list before. Clearing the flag and destroying them
        // makes the next Show build rows for the new list.
        view->inited = false;
        for (auto& [index, row] : view->items) {
            GameObject::DestroyImmediate(row);
        }
        Progress(0).pg = 1;
        Show();
        Click(view->gameObject(), "ClickGetReward0");
        EXPECT_EQ(DataCenter::instance->*c.field, 25);
        EXPECT_EQ(LastEffect(), "Button");
        EXPECT_TRUE(Progress(0).gt);
        EXPECT_EQ(Prefs::Instance().GetString("taskdata"), R"({"tasks":[{"id":0,"pg":1,"gt":true}]})");
        EXPECT_FALSE(Claimable(0));
        EXPECT_TRUE(Ticked(0));
        EXPECT_GT(view->coinEffect->Flying(), 0);
        // The claim button is hidden by now, so the handler is called directly. It has to go by
        // the claimed mark, because the progress still meets the condition.
        view->ClickGetReward(LogicManager::Tasks().tasks[0]);
        EXPECT_EQ(DataCenter::instance->*c.field, 25) << "a claimed reward is not paid again";
        view->ClickClose();
    }
}

TEST_F(TasksTest, ClosingRefreshesTheHomeBadge)
{
    homeView->OnShow();
    // Completes one task, which brings the summary task to just 1/3. After the claim nothing is
    // left to collect, so the badge must be off.
    Progress(2).pg = 1;
    Show();
    Click(view->gameObject(), "ClickGetReward2");
    Click(view->gameObject(), "ClickClose");
    EXPECT_FALSE(view->gameObject().activeSelf());
    EXPECT_FALSE(Badge());
}
