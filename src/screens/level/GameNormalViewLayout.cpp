#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/screens/level/GameNormalView.h"
#include "src/screens/level/LevelScreenLayout.h"
#include "src/screens/level/TutorialLayout.h"
#include "src/shell/ui/UiKit.h"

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

    // Last, so that the guide covers the bars as well as the board.
    view->tutorialsGame = BuildTutorial(&root->transform());

    return view;
}

} // namespace tw
