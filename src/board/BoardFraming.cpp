/*
 * Measures the cells in play after each frame's updates, fits a frame to them and puts the camera
 * there. The extent decides everything: a changed one starts a blend from what was last shown, and
 * none leaves the camera where it is. PlayArea sets the viewport, while the narrower FitArea sets
 * only the scale and the scroll range.
 */
#include "src/board/BoardFraming.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/ui/Canvas.h"
#include "src/board/MapManager.h"
#include "src/board/PieceArt.h"

#include <algorithm>

namespace tw {

ScreenRect BoardFraming::PlayArea() const
{
    // Canvas y grows upwards and screen y downwards, so the top bar's lower edge becomes the
    // rectangle's y.
    float top = Canvas::CanvasToScreen({0, Canvas::Size().y - topBar}).y;
    float bottom = Canvas::CanvasToScreen({0, aidsBar}).y;
    return {0, top, static_cast<float>(Screen::width), std::max(bottom - top, 1.0f)};
}

ScreenRect BoardFraming::FitArea() const
{
    ScreenRect play = PlayArea();
    float scale = Canvas::ScaleFactor();
    // Taken from the reference width, not the screen's, so extra width on a wide screen goes to
    // the sides instead of enlarging the board.
    float width = std::max((Canvas::ReferenceWidth - 2 * sideMargin) * scale, 1.0f);
    float gap = barGap * scale;
    return {play.x + (play.width - width) * 0.5f, play.y + gap, width, std::max(play.height - 2 * gap, 1.0f)};
}

std::optional<LayerExtent> BoardFraming::PlayExtent() const
{
    LayerMap* layer = board ? board->GetMapLayer() : nullptr;
    if (!layer) {
        return std::nullopt;
    }
    std::optional<LayerExtent> extent;
    // From the cells, not the pieces: pieces that fly off a won layer do not move the frame.
    const float offset = board->nowLayerIndex % 2 == 1 ? board->size * 0.5f : 0.0f;
    const Vec3 origin = board->screwParent ? board->screwParent->position() : Vec3{};
    auto widen = [&](const BlockMap& group) {
        for (const auto& [key, block] : group) {
            // Cells whose piece is gone do not count; once all are gone the result is none, not an
            // empty rectangle.
            if (!block->obj || block->obj->IsDestroying()) {
                continue;
            }
            const MapItem& cell = *block->mapItem;
            // Odd layers sit half a cell off: with a size of 2, cell 3 lies at 6 from the origin
            // on layer 0 and at 7 on layer 1.
            Vec3 p{origin.x + cell.x * board->size + offset, origin.y + cell.y * board->size + offset, 0};
            if (!extent) {
                extent = LayerExtent{p.x, p.x, p.y, p.y};
            }
            extent->minX = std::min(extent->minX, p.x);
            extent->maxX = std::max(extent->maxX, p.x);
            extent->minY = std::min(extent->minY, p.y);
            extent->maxY = std::max(extent->maxY, p.y);
        }
    };
    if (board->gameModel == Config::GameModel::Puzzle && !board->isRevealing) {
        if (const BlockMap* group = layer->Find(board->GetNowGroup())) {
            widen(*group);
        }
    } else {
        for (const auto& [g, group] : *layer) {
            widen(group);
        }
    }
    return extent;
}

void BoardFraming::LateUpdate()
{
    if (!camera || !board || !board->cameraTrans) {
        return;
    }
    camera->viewport = PlayArea();
    std::optional<LayerExtent> extent = PlayExtent();
    if (!extent) {
        // Forgetting the extent means the next one to appear starts no blend of its own.
        shown_.reset();
        return;
    }
    // A puzzle group is one band of a picture, often wider than a layer: it fits whole, so the
    // player sees all of it without having to find out that the board scrolls.
    FrameLimits limits;
    if (board->gameModel == Config::GameModel::Puzzle) {
        limits.minHole = 0;
    }
    frame_ = FrameLayer(*extent, FitArea(), Canvas::ScaleFactor(), PieceArt::HoleDiameter, limits);
    Transform& target = *board->cameraTrans;
    Vec3 at = target.position();
    if (board->draging) {
        // Past this the view would not move, and the way back would feel stuck.
        Vec2 held = frame_.Clamp({at.x, at.y});
        target.SetPosition({held.x, held.y, at.z});
    }
    Vec2 centre = frame_.Clamp({target.position().x, target.position().y});
    float scale = frame_.pixelsPerUnit;
    // The start is the last centre and scale applied, even halfway through a blend, so a second
    // change causes no jump.
    if (shown_ && *shown_ != *extent) {
        fromCentre_ = lastCentre_;
        fromScale_ = lastScale_;
        blend_ = 0;
    }
    shown_ = extent;
    if (blend_ < 1) {
        blend_ = std::min(1.0f, blend_ + static_cast<float>(Time::unscaledDeltaTime) / LayerChange);
        // Eases out: at half the time the view has covered 0.75 of the way.
        float t = 1 - (1 - blend_) * (1 - blend_);
        centre = fromCentre_ + (centre - fromCentre_) * t;
        scale = fromScale_ + (scale - fromScale_) * t;
    }
    lastCentre_ = centre;
    lastScale_ = scale;
    // Half the view's height in world units: 1000 pixels at 100 per unit give 5.
    camera->orthographicSize = camera->viewport->height * 0.5f / scale;
    Vec3 eye = camera->transform().position();
    camera->transform().SetPosition({centre.x, centre.y, eye.z});
}

} // namespace tw
