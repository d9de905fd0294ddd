#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/gfx/Color.h"
#include "engine/ui/ActionList.h"
#include "engine/ui/PointerEvents.h"

namespace tw {

class Graphic;

// A pressable UI element. While held (and the pointer still on it) it shrinks a little and
// darkens its graphic; when not interactable (its own flag or a canvas group above) it greys
// and ignores the pointer. A press and release on it runs onClick once.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    ActionList<> onClick;
    bool interactable = true;
    // The graphic tinted by the looks; the first graphic on this object when not set.
    Graphic* targetGraphic = nullptr;
    float pressedScale = 0.95f;
    Color pressedTint{0.85f, 0.85f, 0.85f, 1};
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.75f};

    // Interactable itself and under no canvas group that says otherwise.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_ && inside_; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    Graphic* Target() const;
    void ApplyLook();

    bool pressed_ = false;
    bool inside_ = false;
    // The scale before the press, and the scale set for it, so that a scale someone else set
    // meanwhile is not undone.
    bool shrunk_ = false;
    Vec3 restScale_;
    Vec3 shrunkScale_;
};

} // namespace tw
