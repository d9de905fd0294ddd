/*
 * Registers read-only sections for the QA dump, so a test can compare what the screens show with
 * the state behind them. The builders look up the profile, the shop or the home screen when they
 * are called, not at registration, and give an empty or closed result when that object does not
 * exist.
 */
#include "src/screens/meta/EconomyInspector.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Inspector.h"
#include "engine/platform/Prefs.h"
#include "src/kit/LogicManager.h"
#include "src/kit/TaskManager.h"
#include "src/profile/DataCenter.h"
#include "src/screens/meta/BuyItemView.h"
#include "src/screens/meta/HomeView.h"

#include <algorithm>

namespace tw {

namespace {

// There is no default case, so a compiler can warn when a new type is left out; a value outside
// the enum falls through to "?".
const char* TaskTypeName(ITask::TaskType type)
{
    switch (type) {
    case ITask::TaskType::Normal: return "Normal";
    case ITask::TaskType::Puzzle: return "Puzzle";
    case ITask::TaskType::Ads: return "Ads";
    case ITask::TaskType::Spinwheel: return "Spinwheel";
    case ITask::TaskType::Prop: return "Prop";
    case ITask::TaskType::Task: return "Task";
    }
    return "?";
}

const char* UnlockName(ISkin::SkinUnlockType type)
{
    switch (type) {
    case ISkin::SkinUnlockType::Normal: return "Normal";
    case ISkin::SkinUnlockType::Puzzle: return "Puzzle";
    case ISkin::SkinUnlockType::Coin: return "Coin";
    case ISkin::SkinUnlockType::Ads: return "Ads";
    }
    return "?";
}

// The skins as their tiles show them: the lock until unlocked, the advert mark on a locked
// advert skin.
json::Value Skins()
{
    json::Value out = json::Value::array();
    const DataCenter* data = DataCenter::instance;
    if (!data) {
        return out;
    }
    for (const Skin& skin : LogicManager::Skins().skins) {
        const bool unlocked = data->IsSkinUnlocked(skin.index);
        json::Value entry = json::Value::object();
        entry["index"] = skin.index;
        entry["unlockType"] = UnlockName(skin.unlockType);
        entry["condition"] = skin.condition;
        entry["unlocked"] = unlocked;
        entry["selected"] = skin.index == data->skin;
        // The advert mark depends on the lock: a locked advert skin reports ads and lock as true,
        // and once unlocked both turn false.
        entry["ads"] = !unlocked && skin.unlockType == ISkin::SkinUnlockType::Ads;
        entry["lock"] = !unlocked;
        out.push_back(std::move(entry));
    }
    return out;
}

json::Value Shop()
{
    if (BuyItemView* shop = BuyItemView::instance) {
        return shop->Dump();
    }
    // With no shop on screen the section is still an object, so a reader can test "open" without
    // checking for null.
    json::Value closed = json::Value::object();
    closed["open"] = false;
    return closed;
}

json::Value Tasks()
{
    json::Value out = json::Value::array();
    DataCenter* data = DataCenter::instance;
    if (!data) {
        return out;
    }
    for (const Task& task : LogicManager::Tasks().tasks) {
        const TaskProgress& progress = data->GetTaskProgress(task.index);
        json::Value entry = json::Value::object();
        entry["index"] = task.index;
        entry["tType"] = TaskTypeName(task.tType);
        entry["pg"] = progress.pg;
        entry["condition"] = task.condition;
        entry["gt"] = progress.gt;
        // The shown count stops at the goal while "pg" keeps the raw number: progress 7 towards 5
        // reads "5/5" with pg 7.
        entry["shown"] = Format("{0}/{1}", std::min(progress.pg, task.condition), task.condition);
        // Claimable means the goal is reached and gt is still false, so a task with gt set drops
        // out even though its progress stays full.
        entry["claimable"] = progress.pg >= task.condition && !progress.gt;
        out.push_back(std::move(entry));
    }
    return out;
}

} // namespace

void RegisterEconomyInspector()
{
    Inspector::AddSection("shop", Shop);
    Inspector::AddSection("skins", Skins);
    Inspector::AddSection("tasks", Tasks);
    Inspector::AddSection("taskTime", [] {
        Prefs& prefs = Prefs::Instance();
        // A null tells a key that was never stored from one that holds an empty text.
        return prefs.HasKey("taskTime") ? json::Value(prefs.GetString("taskTime")) : json::Value(nullptr);
    });
    // The badge as the home screen shows it.
    Inspector::AddSection("taskBadge", [] {
        HomeView* home = HomeView::instance;
        // Reads the badge object's own flag when home exists, which can expose a badge that was
        // not refreshed; without it, the value comes from the rule RefreshUI uses.
        return home && home->taskRed ? json::Value(home->taskRed->activeSelf()) : json::Value(TaskManager::HadTaskReward());
    });
}

} // namespace tw
