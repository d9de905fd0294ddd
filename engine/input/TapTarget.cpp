/*
 * Follows one press at a time on a world target, from the frame it lands to its release, and
 * raises the target's events. HitAt turns the screen point into a world point and searches the
 * list that OnEnable and OnDisable keep. ProcessAll carries the pressed target between frames in a
 * weak reference, since it may be destroyed meanwhile.
 */
#include "engine/input/TapTarget.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

std::vector<TapTarget*>& Enabled()
{
    static std::vector<TapTarget*> targets;
    return targets;
}

struct PressState {
    WeakRef<TapTarget> pressed;
    bool resetHooked = false;
};

PressState& Press()
{
    static PressState state;
    // Hooked once, on first use, so that an engine reset forgets a press in progress.
    if (!state.resetHooked) {
        state.resetHooked = true;
        Engine::Get().AddResetHook([] { Press().pressed.Reset(); });
    }
    return state;
}

Vec3 WorldAt(Vec2 screen)
{
    Camera* camera = Camera::main();
    return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0}) : Vec3{};
}

} // namespace

void TapTarget::OnEnable() { Enabled().push_back(this); }

void TapTarget::OnDisable() { std::erase(Enabled(), this); }

bool TapTarget::Contains(Vec3 world) const
{
    // The point is moved to the object's own z first, so that a difference in depth cannot shift
    // the local x and y of a tilted object.
    Vec3 onPlane{world.x, world.y, transform().position().z};
    Vec3 local = transform().InverseTransformPoint(onPlane);
    float dx = local.x - offset.x, dy = local.y - offset.y;
    if (box) {
        // Size is the full extent and the edges count: a width of 1 reaches 0.5 to either side.
        return std::abs(dx) <= size.x * 0.5f && std::abs(dy) <= size.y * 0.5f;
    }
    return dx * dx + dy * dy <= radius * radius;
}

TapTarget* TapTarget::HitAt(Vec2 screenPoint)
{
    // Nothing outside the camera's viewport is drawn, so nothing there can be tapped.
    if (!Camera::main() || !Camera::main()->ViewRect().Contains(screenPoint)) {
        return nullptr;
    }
    Vec3 world = WorldAt(screenPoint);
    TapTarget* best = nullptr;
    float bestZ = 0;
    // Later targets win ties, as they are drawn later.
    for (TapTarget* t : Enabled()) {
        if (!t->Contains(world)) {
            continue;
        }
        float z = t->transform().position().z;
        if (!best || z <= bestZ) {
            best = t;
            bestZ = z;
        }
    }
    return best;
}

void TapTarget::ProcessAll(const PointerFrame& pointer)
{
    auto& state = Press();
    TapInfo info{pointer.pressPosition, pointer.position, WorldAt(pointer.position)};
    auto overUI = [&] {
        return EventSystem::Get().IsPointerOverUI() || EventSystem::Get().RaycastHitsAnything(pointer.position);
    };
    if (pointer.down) {
        state.pressed.Reset();
        if (!overUI()) {
            if (TapTarget* hit = HitAt(pointer.position)) {
                state.pressed = hit;
                hit->onDown.Invoke(info);
            }
        }
        // The press frame raises nothing but onDown; dragging starts with the next held frame.
        return;
    }
    TapTarget* pressed = state.pressed.Get();
    if (!pressed) {
        return;
    }
    if (pointer.held) {
        if (pressed->isActiveAndEnabled()) {
            pressed->onDrag.Invoke(info);
        }
        return;
    }
    // Forgotten before any handler runs, so a press is released once. If the pointer is neither
    // held nor up, the press ends without events.
    state.pressed.Reset();
    if (!pointer.up || !pressed->isActiveAndEnabled()) {
        return;
    }
    // The hit test after onUp also denies the click when another target now wins at that point, or
    // when onUp took this one off the enabled list.
    WeakRef<TapTarget> keep = pressed;
    pressed->onUp.Invoke(info);
    // onUp may have destroyed it.
    if (keep && !overUI() && HitAt(pointer.position) == pressed) {
        pressed->onClick.Invoke(info);
    }
}

} // namespace tw
