#include "src/screens/meta/StartGame.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "src/kit/SceneIndex.h"

#include <algorithm>

namespace tw {

void StartGame::Start()
{
    if (slider) {
        slider->SetMaxValue(loadingTime);
        slider->SetValue(0);
        slider->gameObject().SetActive(false);
    }
    inited = true;
    StartRoutine("ShowLoading", ShowLoading());
}

Routine StartGame::ShowLoading()
{
    if (slider) {
        slider->gameObject().SetActive(true);
    }
    // Counted in game time from the start of the frame that first shows the screen, as many of the
    // bar's steps in one frame as that frame lasted: a wait per step would round each step up to
    // whole frames and stretch the screen by the frame rate.
    constexpr double Slack = 1e-7;
    const double begin = Time::timeExact - Time::deltaTime;
    auto passed = [begin] { return Time::timeExact - begin + Slack; };
    const double hold = std::min<double>(Hold, loadingTime);
    const double fill = loadingTime - hold;
    // Game seconds per unit of the bar, so that its steps end as the hold begins.
    const double pace = loadingTime > 0 ? fill / loadingTime : 0;
    float elapsed = 0;
    for (int k = 0; elapsed < loadingTime; ++k) {
        const double due = k * static_cast<double>(Step) * pace;
        if (due > fill + Slack) {
            break; // the float sum stopped growing on a very long loading time
        }
        while (passed() < due) {
            co_await NextFrame{};
        }
        elapsed += Step;
        if (slider) {
            slider->SetValue(elapsed);
        }
    }
    if (slider) {
        slider->SetValue(loadingTime);
    }
    while (passed() < loadingTime) {
        co_await NextFrame{};
    }
    Engine::Get().LoadScene(SceneIndex::Main);
}

} // namespace tw
