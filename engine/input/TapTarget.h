#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/ui/ActionList.h"
#include "engine/ui/EventSystem.h"

#include <vector>

namespace tw {

// What a world tap handler is told. Screen positions are pixels (origin top-left), so that
// the game can apply its own tap threshold between press and release.
struct TapInfo {
    Vec2 pressPosition;
    Vec2 position; // the pointer now (the release position for onUp and onClick)
    Vec3 worldPosition;
};

// A tappable thing in the world, with a hit shape on its object's transform (a circle of
// `radius`, or a box of `size` when `box` is set, centred at `offset`, all in the object's
// local units). A press on it raises onDown, each later held frame onDrag, the release onUp,
// and a release over it again onClick. A press that starts over the UI reaches no target, and
// a release over the UI is no click. Where targets overlap, the nearest (smallest world z) wins.
class TapTarget : public Component {
public:
    float radius = 0.5f;
    bool box = false;
    Vec2 size{1, 1};
    Vec2 offset{0, 0};

    ActionList<const TapInfo&> onDown;
    ActionList<const TapInfo&> onUp;
    ActionList<const TapInfo&> onClick;
    ActionList<const TapInfo&> onDrag;

    // Whether a world point (x, y; z is ignored) falls on the hit shape.
    bool Contains(Vec3 world) const;

    // The topmost enabled target under a screen point, through the main camera; none outside
    // its viewport.
    static TapTarget* HitAt(Vec2 screenPoint);
    // Called once a frame by the input room after the UI event system.
    static void ProcessAll(const PointerFrame& pointer);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tw
