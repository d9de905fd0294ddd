/*
 * Sizes and places the plate behind the board. LateUpdate takes an extent from the built cells or
 * the board's framing, hides the renderer when there is none, passes the widened extent to the
 * culling and makes a new sprite only when the size has changed.
 */
#include "src/kit/BoardBackdrop.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/ShapeSprites.h"
#include "engine/gfx/SpriteRenderer.h"
#include "src/board/BoardFraming.h"
#include "src/board/MapManager.h"
#include "src/board/PlateCulling.h"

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
    bool built = board && board->screwParent && !board->screwParent->gameObject().children().empty() &&
                 board->movex.x <= board->movex.y && board->movey.x <= board->movey.y;
    std::optional<LayerExtent> extent;
    if (built) {
        Vec3 parent = board->screwParent->position();
        // movex and movey are relative to screwParent, so its position is added to get world
        // coordinates.
        extent = LayerExtent{parent.x + board->movex.x, parent.x + board->movex.y, parent.y + board->movey.x,
                             parent.y + board->movey.y};
        if (auto* framing = board->gameObject().GetComponent<BoardFraming>(); framing && framing->camera) {
            extent = framing->PlayExtent();
        }
    }
    renderer_->SetEnabled(extent.has_value());
    if (!extent) {
        return;
    }
    // Has to come before the size check below: the extent can move while its size stays the same,
    // and the early return would then skip this call.
    KeepInsidePlate(*board,
                    {extent->minX - margin, extent->maxX + margin, extent->minY - margin, extent->maxY + margin});
    float width = extent->maxX - extent->minX + 2 * margin;
    float height = extent->maxY - extent->minY + 2 * margin;
    transform().SetPosition({(extent->minX + extent->maxX) * 0.5f, (extent->minY + extent->maxY) * 0.5f, Depth});
    Vec2 size{width, height};
    if (size == shownSize_) {
        return;
    }
    shownSize_ = size;
    // With a margin of 1.5, an extent 6 units wide gives a plate of 9 and a texture 216 pixels
    // wide; rounding up keeps a fraction of a pixel from being cut off.
    renderer_->SetSprite(ShapeSprites::RoundedRect(static_cast<int>(std::ceil(width * PlatePixels)),
                                                   static_cast<int>(std::ceil(height * PlatePixels)),
                                                   0.9f * PlatePixels, PlatePixels));
}

} // namespace tw
