/*
 * Runs the home screen: it shows where the player is on the level path, keeps the task badge
 * current and opens the other screens. Showing it goes through OnShow, which may schedule the
 * sign-in dialog and then refreshes the labels. The path labels and the play button both take
 * their level from Route, so the number shown is the one that opens.
 */
#include "src/screens/meta/HomeView.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/ui/Text.h"
#include "src/kit/LogicManager.h"
#include "src/kit/NumberedLevelScreen.h"
#include "src/kit/SoundManager.h"
#include "src/kit/TaskManager.h"
#include "src/kit/ViewManager.h"
#include "src/profile/DataCenter.h"
#include "src/profile/NextLevel.h"
#include "src/screens/meta/DailyView.h"

namespace tw {
namespace {

ViewManager* Views() { return ViewManager::instance; }

// Opens a screen over the home screen, which stays.
void OpenOver(ViewBase* ViewManager::*field)
{
    SoundManager::PlaySound("Button");
    if (ViewManager* views = Views()) {
        ViewBase::Open(views->*field);
    }
}

LevelRoute Route()
{
    return NextLevel(DataCenter::instance ? DataCenter::instance->level : 0, LogicManager::Tunable().MaxLevel);
}

} // namespace

void HomeView::Awake()
{
    ClaimInstance(instance, *this);
    // The task badge follows every task report and every new day.
    tasksListener_ = TaskManager::tasksChanged.AddListener([this] { RefreshUI(); });
}

void HomeView::OnDestroy()
{
    TaskManager::tasksChanged.RemoveListener(tasksListener_);
    ReleaseInstance(instance, *this);
}

void HomeView::OnShow()
{
    ShowSign();
    RefreshUI();
    SoundManager::PlayMusic("bg_home");
}

void HomeView::ShowSign()
{
    if (signshowed) {
        return;
    }
    // Set before the date check, so the offer is considered once for this object, even if today
    // was already signed and nothing opens.
    signshowed = true;
    if (!DailyView::SignedToday()) {
        StartRoutine("ShowSign", OpenDailyLater());
    }
}

Routine HomeView::OpenDailyLater()
{
    co_await WaitForSeconds{SignDelay};
    ClickDaily();
}

void HomeView::RefreshUI()
{
    if (taskRed) {
        taskRed->SetActive(TaskManager::HadTaskReward());
    }
    const LevelRoute route = Route();
    const int now = route.play;
    if (labelBefore) {
        // The label's parent is the whole disc, so hiding it removes the circle along with the
        // number. At level 1 there is no level before, and the "0" written below stays hidden.
        if (GameObject* disc = labelBefore->gameObject().parentObject()) {
            disc->SetActive(now > 1);
        }
        labelBefore->SetText(Format("{0}", now - 1));
    }
    if (labelNow) labelNow->SetText(Format("{0}", now));
    if (labelAfter) {
        if (GameObject* disc = labelAfter->gameObject().parentObject()) {
            disc->SetActive(!route.everyLevelWon);
        }
        labelAfter->SetText(Format("{0}", now + 1));
    }
    if (allDone) allDone->SetActive(route.everyLevelWon);
}

void HomeView::ClickPlayNormal()
{
    SoundManager::PlaySound("Button");
    const int level = Route().play;
    ViewManager* views = Views();
    ViewBase* view = views ? views->gameNormalView : nullptr;
    // The cast gives null both for a missing view and for one of another type, so home stays open
    // in either case.
    auto* screen = dynamic_cast<NumberedLevelScreen*>(view);
    if (!screen) {
        Log::Info("home: no level screen in this scene");
        return;
    }
    // Home closes first, so that a level that cannot open can bring it back.
    Hide();
    view->gameObject().SetActive(true);
    screen->Show(level);
}

void HomeView::ClickPlayPuzzle()
{
    SoundManager::PlaySound("Button");
    ViewManager* views = Views();
    if (!views || !views->puzzlesView) {
        // A scene without the gallery (a cut-down test scene): the button does nothing.
        return;
    }
    ViewBase::Open(views->puzzlesView);
    Hide();
}

void HomeView::ClickSetting() { OpenOver(&ViewManager::settingView); }
void HomeView::ClickDaily() { OpenOver(&ViewManager::dailyView); }
void HomeView::ClickSpinweel() { OpenOver(&ViewManager::spinWheelView); }
void HomeView::ClickSkin() { OpenOver(&ViewManager::skinsView); }
void HomeView::ClickTask() { OpenOver(&ViewManager::taskView); }

} // namespace tw
