/*
 * Shows the daily tasks as one row each, with progress, a claim button and the time left until
 * midnight. The rows are created on the first show and kept in a map by task index; later
 * refreshes only rewrite them. Progress itself lives in DataCenter, and the summary task's count
 * is worked out again from the other tasks at each refresh. A claim marks the task as taken,
 * redraws, pays out and saves, in that order.
 */
#include "src/screens/meta/TaskView.h"

#include "engine/core/Format.h"
#include "engine/core/SingleInstance.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/kit/CoinBurst.h"
#include "src/kit/LocalInit.h"
#include "src/kit/LogicManager.h"
#include "src/kit/SoundManager.h"
#include "src/kit/ui/Icons.h"
#include "src/profile/DataCenter.h"
#include "src/screens/meta/HomeView.h"

#include <algorithm>

namespace tw {

namespace {

// Null when the row has no such child; the callers then skip that part, so a row template may
// leave pieces out.
GameObject* Child(const GameObject& row, std::string_view path)
{
    Transform* found = row.transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

template <typename T>
T* Part(const GameObject& row, std::string_view path)
{
    GameObject* child = Child(row, path);
    return child ? child->GetComponent<T>() : nullptr;
}

void SetActive(GameObject* object, bool active)
{
    if (object) {
        object->SetActive(active);
    }
}

// The reward pictures a catalogue names.
Icon RewardIcon(const std::string& sprite)
{
    if (sprite == "swap") return Icon::Swap;
    if (sprite == "autoStep") return Icon::Magnet;
    if (sprite == "ticket") return Icon::Star;
    // Any other name, an empty or misspelt one included, shows the coin.
    return Icon::Coin;
}

// The task that counts the other tasks: the last catalogue entry of type Task, or null when there
// is none.
const Task* SummaryTask()
{
    const Task* last = nullptr;
    for (const Task& task : LogicManager::Tasks().tasks) {
        if (task.tType == ITask::TaskType::Task) {
            last = &task;
        }
    }
    return last;
}

} // namespace

void TaskView::Awake() { ClaimInstance(instance, *this); }

void TaskView::OnDestroy() { ReleaseInstance(instance, *this); }

void TaskView::OnShow()
{
    if (!inited) {
        Init();
    }
    // Drawn at once, because KeepFresh waits a second before its first refresh.
    RefreshUI();
    StartRoutine("KeepFresh", KeepFresh());
}

void TaskView::Init()
{
    // Set before the parent check, so a view without a parent is not tried again on later shows
    // and simply has no rows.
    inited = true;
    items.clear();
    if (!parent) {
        return;
    }
    const std::string numberTag = "<color=#0088FF>{0}</color>";
    for (const Task& task : LogicManager::Tasks().tasks) {
        GameObject* row = GameObject::Instantiate(item, parent);
        if (!row) {
            continue;
        }
        // Needed when the template is kept inactive in the scene, as its copies would be hidden
        // too.
        row->SetActive(true);
        if (auto it = items.find(task.index); it != items.end()) {
            // A repeated index takes over the earlier row.
            GameObject::Destroy(it->second);
        }
        items[task.index] = row;
        if (auto* info = Part<Text>(*row, "TaskInfoText")) {
            // The number is wrapped first and then put into the description: a condition of 5
            // turns "{0}" into "<color=#0088FF>5</color>".
            info->SetText(ReplaceAll(LocalInit::Get(task.desc), "{0}", Format(numberTag, task.condition)));
        }
        if (auto* icon = Part<Image>(*row, "icon/Icon")) {
            icon->SetSprite(Icons::Get(RewardIcon(task.sprite)));
        }
        if (auto* amount = Part<Text>(*row, "icon/TextNum")) {
            amount->SetText(Format("+{0}", task.amount));
        }
        if (GameObject* claim = Child(*row, "ClaimButton")) {
            // RefreshItem finds the button by this new name, so the two format strings must stay
            // the same.
            claim->SetName(Format("ClickGetReward{0}", task.index));
            if (auto* button = claim->GetComponent<Button>()) {
                // The click may come after the view is gone, so it holds a weak reference. It also
                // keeps the index rather than the task, and looks the task up in the catalogue at
                // the moment of the tap.
                WeakRef<TaskView> self(this);
                const int index = task.index;
                button->onClick.AddListener([self, index] {
                    if (!self) {
                        return;
                    }
                    for (const Task& t : LogicManager::Tasks().tasks) {
                        if (t.index == index) {
                            self->ClickGetReward(t);
                            return;
                        }
                    }
                });
            }
        }
    }
}

// Whole hours and minutes to the next local midnight by Clock, seconds dropped. At 21:30:45 there
// are 86400 - 77445 = 8955 seconds left: 8955 / 3600 gives 2 hours and the remaining 1755 / 60
// gives 29 minutes. The last minute of the day reads 0 and 0.
std::string TaskView::TimeLeftText()
{
    const DateTime now = Clock::Now();
    DateTime midnight = now;
    midnight.hour = midnight.minute = midnight.second = 0;
    const std::int64_t left = midnight.AddSeconds(24 * 3600) - now;
    const auto hours = static_cast<int>(left / 3600);
    const auto minutes = static_cast<int>(left % 3600 / 60);
    return Format("{0} ", hours) + LocalInit::Get("hour") + Format(" {0} ", minutes) + LocalInit::Get("minute");
}

void TaskView::RefreshUI()
{
    if (timeText) {
        timeText->SetText(LocalInit::Get("taskTimeRemaining") + ": <color=#FF0000>" + TimeLeftText() + "</color>");
    }
    DataCenter* data = DataCenter::instance;
    if (!data) {
        return;
    }
    int done = 0;
    for (const Task& task : LogicManager::Tasks().tasks) {
        RefreshItem(task);
        // The summary task is left out, or it would count itself. Claimed tasks still count, since
        // only pg is compared.
        if (task.tType != ITask::TaskType::Task && data->GetTaskProgress(task.index).pg >= task.condition) {
            ++done;
        }
    }
    if (const Task* summary = SummaryTask()) {
        // Kept in memory; the next SaveTask writes it.
        data->GetTaskProgress(summary->index).pg = done;
        // The loop above drew this row with the old count, so it is drawn again.
        RefreshItem(*summary);
    }
}

void TaskView::RefreshItem(const Task& task)
{
    DataCenter* data = DataCenter::instance;
    auto it = items.find(task.index);
    if (!data || it == items.end()) {
        return;
    }
    const GameObject& row = *it->second;
    const TaskProgress& progress = data->GetTaskProgress(task.index);
    // At least 1, so that the bar never gets a maximum of zero. Progress is cut to it for display:
    // 7 of 5 shows as 5/5 and a full bar.
    const int condition = std::max(1, task.condition);
    const int shown = std::min(progress.pg, condition);
    if (auto* text = Part<Text>(row, "progress/Text")) {
        text->SetText(Format("{0}/{1}", shown, task.condition));
    }
    if (auto* bar = Part<Slider>(row, "progress")) {
        bar->SetMaxValue(static_cast<float>(condition));
        bar->SetValue(static_cast<float>(shown));
    }
    // Compares the uncut values. A row shows neither mark while unfinished, the button once the
    // condition is met, and the tick after the claim.
    SetActive(Child(row, Format("ClickGetReward{0}", task.index)), progress.pg >= task.condition && !progress.gt);
    SetActive(Child(row, "TickIcon"), progress.gt);
}

void TaskView::ClickGetReward(const Task& task)
{
    DataCenter* data = DataCenter::instance;
    if (!data) {
        return;
    }
    // A reference, so setting gt below changes the stored progress itself.
    TaskProgress& progress = data->GetTaskProgress(task.index);
    // A second tap in the same frame finds the reward taken.
    if (progress.gt || progress.pg < task.condition) {
        return;
    }
    SoundManager::PlaySound("Button");
    // Marked before the payout, so a repeated call stops at the check above and cannot pay twice.
    // The refresh then swaps the button for the tick.
    progress.gt = true;
    RefreshUI();
    data->AddProp(PropOf(task.rType), task.amount);
    // Saving after the refresh also writes the summary count that RefreshUI has just stored.
    data->SaveTask();
    auto it = items.find(task.index);
    GameObject* icon = it != items.end() ? Child(*it->second, "icon") : nullptr;
    // Only decoration: the reward is already added and saved, so a missing effect or icon loses
    // nothing.
    if (coinEffect && icon) {
        coinEffect->transform().SetPosition(icon->transform().position());
        coinEffect->Play();
    }
}

void TaskView::ClickClose()
{
    SoundManager::PlaySound("Button");
    if (HomeView::instance) {
        HomeView::instance->RefreshUI();
    }
    Hide();
}

Routine TaskView::KeepFresh()
{
    // The time left counts down, and a new day shows, while the screen is up.
    for (;;) {
        // Real time, so the countdown keeps going even when game time is slowed or stopped.
        co_await WaitForSecondsRealtime{1};
        RefreshUI();
    }
}

} // namespace tw
