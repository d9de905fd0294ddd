#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/kit/ui/UiKit.h"
#include "src/screens/level/GamePuzzleView.h"
#include "src/screens/level/LevelScreenLayout.h"

namespace tw {

namespace {
constexpr float FrameSize = 260;
constexpr float EdgeMargin = 60;
} // namespace

GamePuzzleView* GamePuzzleView::Build(Transform* canvas)
{
    GameObject* root = kit::ScreenRoot("GamePuzzleView", canvas);
    auto* view = root->AddComponent<GamePuzzleView>();
    BuildLevelFrame(*view, root);

    // The picture takes the top-right corner where the normal screen has its clock; the title
    // and the progress bar move left to make room for it.
    // A pale plate, so that black, white and the grey of the groups to come all stand out.
    Image* frame = kit::Panel("Picture", &root->transform(), Color::FromBytes(0xCF, 0xDB, 0xE6), 32);
    kit::Place(&frame->gameObject(), {1, 1}, {-EdgeMargin, -30}, {FrameSize, FrameSize});
    frame->raycastTarget = false;
    GameObject* picture = CreateUIObject("miniImage", &frame->transform());
    kit::Fill(picture, 16);
    auto* image = picture->AddComponent<Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    image->SetColor(Color::Clear());
    view->miniImage = image;

    const float left = EdgeMargin + 150;                    // past the pause button
    const float right = 1080 - EdgeMargin - FrameSize - 20; // short of the picture
    kit::Place(&view->levelTxt->gameObject(), {0, 1}, {left, -74}, {right - left, 136});
    kit::Place(&view->progressSlider->gameObject(), {0, 1}, {EdgeMargin, -240}, {right - EdgeMargin, 60});
    return view;
}

} // namespace tw
