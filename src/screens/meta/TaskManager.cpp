/*
 * Adds to and queries the task progress kept in DataCenter; both static calls work without a
 * TaskManager instance.
 */
#include "src/screens/meta/TaskManager.h"

#include "engine/core/SingleInstance.h"
#include "src/profile/DataCenter.h"
#include "src/shell/LogicManager.h"

namespace tw {

void TaskManager::Awake() { ClaimInstance(instance, *this); }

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
            // Not capped at the condition, so pg can run past it and tests must use "at least",
            // not equality.
            ++progress.pg;
            break;
        }
    }
    data->SaveTask();
}

bool TaskManager::HadTaskReward()
{
    DataCenter* data = DataCenter::instance;
    if (!data) {
        return false;
    }
    for (const Task& task : LogicManager::Tasks().tasks) {
        const TaskProgress& progress = data->GetTaskProgress(task.index);
        // Reached but unclaimed, the same test that shows TaskView's claim button.
        if (progress.pg >= task.condition && !progress.gt) {
            return true;
        }
    }
    return false;
}

} // namespace tw
