#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/PointerEvents.h"

#include <vector>

namespace tw {

class GameObject;
class Graphic;

// The primary pointer as one frame sees it (screen pixels, origin top-left).
struct PointerFrame {
    Vec2 position;
    Vec2 pressPosition;
    bool down = false; // went down this frame
    bool held = false;
    bool up = false; // went up this frame
    // A mouse is always somewhere; a finger only while it touches (and on the frame it lifts).
    bool present = false;
};

struct UIRaycastHit {
    Graphic* graphic = nullptr;
    GameObject* object = nullptr;
    bool interactable = true;
};

// Finds what UI the pointer is over and tells the handlers (see PointerEvents.h). The input
// room calls Process once a frame, right after it has read the pointer, before any Update.
class EventSystem {
public:
    static EventSystem& Get();

    void Process(const PointerFrame& pointer);

    // Whether this frame's pointer is over any raycast-target UI graphic.
    bool IsPointerOverUI() const { return overUI_; }
    // The hit graphics at a screen point, topmost first; groups that do not block raycasts are
    // seen through.
    std::vector<UIRaycastHit> RaycastAll(Vec2 screenPoint) const;
    bool RaycastHitsAnything(Vec2 screenPoint) const;

    // The object the pointer was over this frame, and the one holding the current press.
    GameObject* hovered() const { return hovered_.Get(); }
    GameObject* pressed() const { return pressRaw_.Get(); }

    void Reset();

private:
    EventSystem();
    void UpdateHover(GameObject* hit, const PointerEventData& event);

    bool overUI_ = false;
    WeakRef<GameObject> hovered_;
    std::vector<WeakRef<GameObject>> hoverChain_;
    WeakRef<GameObject> pressRaw_;
    WeakRef<GameObject> upTarget_;
    WeakRef<GameObject> clickTarget_;
};

} // namespace tw
