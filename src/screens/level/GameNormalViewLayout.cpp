#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/kit/ui/UiKit.h"
#include "src/screens/level/GameNormalView.h"
#include "src/screens/level/LevelScreenLayout.h"
#include "src/screens/level/TutorialLayout.h"

namespace tw {

GameNormalView* GameNormalView::Build(Transform* canvas)
{
    GameObject* root = kit::ScreenRoot("GameNormalView", canvas);
    auto* view = root->AddComponent<GameNormalView>();
    BuildLevelFrame(*view, root);

    // The level timer, opposite the pause button.
    Image* pill = kit::Panel("Timer", &root->transform(), {0, 0, 0, 0.32f}, 48);
    kit::Place(&pill->gameObject(), {1, 1}, {-60, -84}, {236, 108});
    pill->raycastTarget = false;
    Text* clock = kit::Label("timeoutTxt", &pill->transform(), "05:00", kit::size::Body + 12, true);
    kit::Fill(&clock->gameObject());
    view->timeoutTxt = clock;

    // The layer counter shares the progress bar's row, under the clock.
    constexpr float EdgeMargin = 60, CounterWidth = 280;
    kit::Place(&view->progressSlider->gameObject(), {0, 1}, {EdgeMargin, -240},
               {1080 - 2 * EdgeMargin - CounterWidth - 40, 60});
    Image* layers = kit::Panel("Layers", &root->transform(), {0, 0, 0, 0.32f}, 30);
    kit::Place(&layers->gameObject(), {1, 1}, {-EdgeMargin, -240}, {CounterWidth, 60});
    layers->raycastTarget = false;
    Text* counter = kit::Label("layerCounter", &layers->transform(), "", kit::size::Body, true);
    kit::Fill(&counter->gameObject());
    counter->bestFit = true;
    counter->bestFitMinSize = kit::size::Badge;
    view->layerCounter = counter;

    // Last, so that the guide covers the bars as well as the board.
    view->tutorialsGame = BuildTutorial(&root->transform());

    return view;
}

} // namespace tw
