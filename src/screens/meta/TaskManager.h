#pragma once

#include "engine/core/Component.h"
#include "src/profile/Catalogues.h"

namespace tw {

// Counts progress towards the daily tasks.
class TaskManager : public Component {
public:
    static inline TaskManager* instance = nullptr;

    // One unit of progress for the first catalogue task of that type.
    static void DealTask(ITask::TaskType type);
    // Some catalogue task is done and its reward not yet taken.
    static bool HadTaskReward();

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace tw
