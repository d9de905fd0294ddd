#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ActionList.h"
#include "src/profile/Catalogues.h"

namespace tw {

// Counts progress towards the daily tasks and starts a new day's tasks when the local date
// changes.
class TaskManager : public Component {
public:
    static inline TaskManager* instance = nullptr;
    // Seconds between two looks at the date.
    static constexpr float CheckSeconds = 2;
    // Runs after every report and every new day: the home screen's badge follows it.
    static inline ActionList<> tasksChanged;

    // One unit of progress for the first catalogue task of that type.
    static void DealTask(ITask::TaskType type);
    // Some catalogue task is done and its reward not yet taken.
    static bool HadTaskReward();
    // Today's date as the reset stores it under "taskTime".
    static std::string Today();
    // A new day (or a first start, or a clock set back) wipes the day's progress and claims.
    static void CheckDay();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine CheckTime();
};

} // namespace tw
