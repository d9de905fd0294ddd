#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace tw {

// Shows adverts. A rewarded video runs `onReward` in the frame after it closes, and only when
// the reward was earned.
class AdManager : public Component {
public:
    static inline AdManager* instance = nullptr;

    static void ShowInsert();
    static void ShowReward(std::function<void()> onReward);

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace tw
