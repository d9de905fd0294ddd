/*
 * A routine started with the component compares the stored date with the clock every few seconds
 * and, on a new day, stores the date and resets the task progress. Progress reports and the reward
 * check are static and pair the catalogue's tasks with their saved progress in DataCenter; without
 * it they do nothing.
 */
#include "src/kit/TaskManager.h"

#include "engine/core/SingleInstance.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SystemInfo.h"
#include "src/kit/LogicManager.h"
#include "src/profile/DataCenter.h"

namespace tw {

void TaskManager::Awake() { ClaimInstance(instance, *this); }

void TaskManager::Start() { StartRoutine("CheckTime", CheckTime()); }

void TaskManager::OnDestroy() { ReleaseInstance(instance, *this); }

void TaskManager::DealTask(ITask::TaskType type)
{
    DataCenter* data = DataCenter::instance;
    if (!data) {
        return;
    }
    for (const Task& task : LogicManager::Tasks().tasks) {
        TaskProgress& progress = data->GetTaskProgress(task.index);
        if (task.tType == type) {
            ++progress.pg;
            // Only the first match counts, so a second catalogue task of the same type gains
            // nothing from this report.
            break;
        }
    }
    data->SaveTask();
    tasksChanged.Invoke();
}

bool TaskManager::HadTaskReward()
{
    DataCenter* data = DataCenter::instance;
    if (!data) {
        return false;
    }
    for (const Task& task : LogicManager::Tasks().tasks) {
        const TaskProgress& progress = data->GetTaskProgress(task.index);
        // At least, not equal: DealTask goes on counting past the condition.
        if (progress.pg >= task.condition && !progress.gt) {
            return true;
        }
    }
    return false;
}

std::string TaskManager::Today() { return FormatShortDate(Clock::Now(), CultureFor(SystemInfo::Language())); }

void TaskManager::CheckDay()
{
    const std::string today = Today();
    Prefs& prefs = Prefs::Instance();
    // IsShortDateOf judges the saved text against the clock; a plain comparison with `today` would
    // also depend on the language it was formatted for.
    if (prefs.HasKey("taskTime") && IsShortDateOf(prefs.GetString("taskTime"), Clock::Now())) {
        return;
    }
    prefs.SetString("taskTime", today);
    if (DataCenter::instance) {
        DataCenter::instance->TaskReset();
    }
    tasksChanged.Invoke();
}

Routine TaskManager::CheckTime()
{
    for (;;) {
        CheckDay();
        // The wall clock moves while an advert has the game's time stopped.
        co_await WaitForSecondsRealtime{CheckSeconds};
    }
}

} // namespace tw
