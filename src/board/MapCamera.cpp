#include "src/board/MapManager.h"

#include "engine/core/Engine.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>

namespace tw {

bool MapManager::IsPointerOverUI() const { return EventSystem::Get().IsPointerOverUI(); }

Vec3 MapManager::PointerScreenPosition() const
{
    Vec2 p = Input::pointerPosition();
    return {p.x, p.y, 0};
}

bool MapManager::WasDrag() const
{
    // A press that wandered further than a fingertip was a camera drag, not a tap.
    return Vec3::Distance(PointerScreenPosition(), cachepos) > Input::TapSlopPixels();
}

void MapManager::MoveCamera(Vec3 target, std::function<void()> completion)
{
    if (!cameraTrans) {
        if (completion) completion();
        return;
    }
    Tweens::Kill(cameraTrans->gameObject());
    std::function<void()> cutShort = std::exchange(cameraMoveDone_, std::move(completion));
    WeakRef<MapManager> self(this);
    Tweens::Move(*cameraTrans, target, 0.4f).OnComplete([self] {
        if (self) {
            if (auto done = std::exchange(self->cameraMoveDone_, nullptr)) {
                done();
            }
        }
    });
    if (cutShort) {
        cutShort();
    }
}

void MapManager::FlyOff(MapBlocks& block, Vec3 offset)
{
    if (!block.obj) {
        return;
    }
    WeakRef<GameObject> piece = block.obj;
    Tweens::MoveLocal(*block.trans, block.trans->localPosition() + offset, 0.5f)
        .SetEase(Ease::InQuart)
        .OnComplete([piece] {
            if (piece) {
                GameObject::Destroy(piece.Get());
            }
        });
}

void MapManager::LateUpdate() { DragCamera(); }

void MapManager::DragCamera()
{
    if (!cameraTrans) {
        return;
    }
    Vec3 pointer = PointerScreenPosition();
    if (Input::GetPointerDown()) {
        // From where it went down: a move that came in the same frame is part of the drag.
        Vec2 press = Input::pressPosition();
        mousepos = cachepos = {press.x, press.y, 0};
        if (!IsPointerOverUI()) {
            draging = true;
        }
    } else if (Input::GetPointerUp()) {
        draging = false;
    }
    if (draging && Input::GetPointer()) {
        Vec3 at = cameraTrans->position();
        // The board point under the finger stays under it: the camera moves by the pointer's
        // movement turned into world units, whatever the time between the events.
        float unitsPerPixel = WorldUnitsPerPixel();
        // Screen y grows downwards, world y upwards.
        float x = at.x - (pointer.x - mousepos.x) * unitsPerPixel;
        float y = at.y + (pointer.y - mousepos.y) * unitsPerPixel;
        x = x < movex.x ? movex.x : (x > movex.y ? movex.y : x);
        y = y < movey.x ? movey.x : (y > movey.y ? movey.y : y);
        cameraTrans->SetPosition({x, y, 0});
        mousepos = pointer;
    }
}

float MapManager::WorldUnitsPerPixel() const
{
    if (const Camera* camera = Camera::main()) {
        return 1 / camera->PixelsPerUnit();
    }
    // No camera draws the board: a nominal frame of the drag factor.
    return moveSpeed * static_cast<float>(Engine::FixedStep);
}

} // namespace tw
