#include "src/shell/AdManager.h"

#include "engine/core/Log.h"
#include "src/shell/SingleInstance.h"

namespace tw {

void AdManager::Awake() { ClaimInstance(instance, *this); }

void AdManager::OnDestroy() { ReleaseInstance(instance, *this); }

void AdManager::ShowInsert() { Log::Info("ads: interstitial requested"); }

void AdManager::ShowReward(std::function<void()> onReward)
{
    if (!instance) {
        Log::Warning("ads: no advert service, reward not granted");
        return;
    }
    // Until the advert service is in, the reward is granted in the next frame.
    auto routine = [](std::function<void()> reward) -> Routine {
        co_await NextFrame{};
        if (reward) {
            reward();
        }
    };
    instance->StartRoutine("Reward", routine(std::move(onReward)));
}

} // namespace tw
