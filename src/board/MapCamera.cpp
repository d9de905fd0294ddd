#include "src/board/MapManager.h"

#include "engine/core/Time.h"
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
        mousepos = cachepos = pointer;
        if (!IsPointerOverUI()) {
            draging = true;
        }
    } else if (Input::GetPointerUp()) {
        draging = false;
    }
    if (draging && Input::GetPointer()) {
        Vec3 at = cameraTrans->position();
        // Screen y grows downwards, world y upwards: the board follows the finger.
        float x = at.x - (pointer.x - mousepos.x) * moveSpeed * Time::deltaTime;
        float y = at.y + (pointer.y - mousepos.y) * moveSpeed * Time::deltaTime;
        x = x < movex.x ? movex.x : (x > movex.y ? movex.y : x);
        y = y < movey.x ? movey.x : (y > movey.y ? movey.y : y);
        cameraTrans->SetPosition({x, y, 0});
        mousepos = pointer;
    }
}

} // namespace tw
