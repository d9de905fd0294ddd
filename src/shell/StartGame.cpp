/*
 * Fills the loading bar over loadingTime seconds and then loads the main scene. The slider is
 * optional and the wait is the same without it.
 */
#include "src/shell/StartGame.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "src/shell/SceneIndex.h"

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
    float elapsed = 0;
    // A loadingTime of 0 skips the loop and leaves only the 0.1 second pause.
    while (elapsed < loadingTime) {
        elapsed += Step;
        if (slider) {
            slider->SetValue(elapsed);
        }
        co_await WaitForSeconds{Step};
    }
    if (slider) {
        slider->SetValue(loadingTime);
    }
    co_await WaitForSeconds{0.1f};
    Engine::Get().LoadScene(SceneIndex::Main);
}

} // namespace tw
