/*
 * Turns pointer events into two flags, pressed_ and inside_, and lets ApplyLook derive tint and
 * scale from them and from IsInteractable. Handlers call ApplyLook at once, and LateUpdate repeats
 * it to catch changes made elsewhere.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace tw {

bool Button::IsInteractable() const
{
    if (!interactable) {
        return false;
    }
    for (const GameObject* o = &gameObject(); o; o = o->parentObject()) {
        for (const auto& c : o->components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            // A disabled group is passed over and cannot lock the button.
            if (group && group->enabled() && !group->interactable) {
                return false;
            }
        }
    }
    return true;
}

Graphic* Button::Target() const { return targetGraphic ? targetGraphic : gameObject().GetComponent<Graphic>(); }

void Button::ApplyLook()
{
    bool interactive = IsInteractable();
    bool down = interactive && isPressed() && isActiveAndEnabled();
    if (Graphic* g = Target()) {
        g->SetTint(!interactive ? disabledTint : down ? pressedTint : Color::White());
    }
    Transform& t = transform();
    // shrunk_ makes this run once per press, so repeated calls don't shrink further. A rest scale
    // of 1 becomes 0.95 and returns to 1, but if a tween has set 1.2 meanwhile, the comparison
    // below fails and 1.2 stays.
    if (down && !shrunk_) {
        shrunk_ = true;
        restScale_ = t.localScale();
        shrunkScale_ = restScale_ * pressedScale;
        t.SetLocalScale(shrunkScale_);
    } else if (!down && shrunk_) {
        shrunk_ = false;
        if (t.localScale() == shrunkScale_) {
            t.SetLocalScale(restScale_);
        }
    }
}

void Button::OnPointerDown(const PointerEventData&)
{
    pressed_ = true;
    // A button disabled and enabled again under a resting pointer gets no new enter event, so the
    // press sets this itself.
    inside_ = true;
    ApplyLook();
}

void Button::OnPointerUp(const PointerEventData&)
{
    pressed_ = false;
    ApplyLook();
}

void Button::OnPointerClick(const PointerEventData&)
{
    if (IsInteractable()) {
        // Keep this last: an action may destroy the button.
        onClick.Invoke();
    }
}

void Button::OnPointerEnter(const PointerEventData&)
{
    inside_ = true;
    ApplyLook();
}

void Button::OnPointerExit(const PointerEventData&)
{
    inside_ = false;
    ApplyLook();
}

// Interactable can change from anywhere; the look follows once a frame.
void Button::LateUpdate() { ApplyLook(); }

void Button::OnDisable()
{
    // Both flags are cleared first so that ApplyLook restores the scale.
    pressed_ = false;
    inside_ = false;
    ApplyLook();
}

} // namespace tw
