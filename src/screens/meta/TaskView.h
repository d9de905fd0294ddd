#pragma once

#include "engine/core/GameObject.h"
#include "src/kit/ViewBase.h"
#include "src/profile/Catalogues.h"

#include <map>

namespace tw {

class CoinBurst;
class Text;

// The day's tasks: one row per catalogue task with its progress, its reward and a claim
// button once it is done, and the time left until the tasks start over at midnight.
class TaskView : public ViewBase {
public:
    static inline TaskView* instance = nullptr;

    // Rows are cloned from `item` under `parent`. A row has "TaskInfoText", "icon/Icon",
    // "icon/TextNum", "progress" (a bar with its "{0}/{1}" text), "TickIcon" and a claim
    // button that Init names "ClickGetReward{index}".
    Transform* parent = nullptr;
    GameObject::Template item;
    std::map<int, GameObject*> items;
    Text* timeText = nullptr;
    CoinBurst* coinEffect = nullptr;
    bool inited = false;

    static TaskView* Build(Transform* canvas);

    void OnShow() override;
    void RefreshUI();
    void RefreshItem(const Task& task);
    void ClickGetReward(const Task& task);
    void ClickClose();

    // "{h} hour {m} minute" of the time left until the next local midnight, as the screen
    // writes it.
    static std::string TimeLeftText();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Init();
    Routine KeepFresh();
};

} // namespace tw
