/*
 * Fits two backgrounds to what is in front of them: a faint plate behind the board and a gradient
 * filling the camera's view. Both create their renderer in Awake and measure again in LateUpdate,
 * so they follow changes without being told.
 */
#include "src/shell/BoardBackdrop.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/ShapeSprites.h"
#include "engine/gfx/SpriteRenderer.h"
#include "src/board/MapManager.h"
#include "src/shell/ui/UiKit.h"

#include <cmath>

namespace tw {
namespace {
// Texture pixels per world unit of the plate: it is soft, so a coarse texture does.
constexpr float PlatePixels = 24;
} // namespace

void BoardPlate::Awake()
{
    renderer_ = gameObject().AddComponent<SpriteRenderer>();
    renderer_->SetColor({1, 1, 1, 0.16f});
}

void BoardPlate::LateUpdate()
{
    // A range whose minimum is above its maximum counts as not measured yet, and the plate stays
    // hidden.
    bool built = board && board->screwParent && !board->screwParent->gameObject().children().empty() &&
                 board->movex.x <= board->movex.y && board->movey.x <= board->movey.y;
    renderer_->SetEnabled(built);
    if (!built) {
        return;
    }
    // The ranges are relative to screwParent, so its position is added. With movex -3..5 and a
    // margin of 0.5 the plate is 9 wide and centred 1 right of the parent.
    Vec3 parent = board->screwParent->localPosition();
    float width = board->movex.y - board->movex.x + 2 * margin;
    float height = board->movey.y - board->movey.x + 2 * margin;
    transform().SetLocalPosition({parent.x + (board->movex.x + board->movex.y) * 0.5f,
                                  parent.y + (board->movey.x + board->movey.y) * 0.5f, Depth});
    Vec2 size{width, height};
    // Position is updated every time, but the texture is made again only when the size changes.
    if (size == shownSize_) {
        return;
    }
    shownSize_ = size;
    renderer_->SetSprite(ShapeSprites::RoundedRect(static_cast<int>(std::ceil(width * PlatePixels)),
                                                   static_cast<int>(std::ceil(height * PlatePixels)),
                                                   0.9f * PlatePixels, PlatePixels));
}

void ViewBackdrop::Awake()
{
    auto* renderer = gameObject().AddComponent<SpriteRenderer>();
    renderer->SetSprite(ShapeSprites::VerticalGradient(4, 256, kit::palette::BackTop, kit::palette::BackBottom));
}

void ViewBackdrop::LateUpdate()
{
    if (!camera || Screen::height <= 0) {
        return;
    }
    // The sprite is 4 x 256 pixels at 100 per unit; stretched to the view plus a little.
    float height = camera->orthographicSize * 2.1f;
    // 2.1 times the half height is the full view plus 5%. At size 5 on a 1080 x 1920 screen this
    // gives 10.5 high and about 5.9 wide.
    float width = height * static_cast<float>(Screen::width) / static_cast<float>(Screen::height);
    transform().SetLocalScale({width / 0.04f, height / 2.56f, 1});
}

} // namespace tw
