#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

#include <functional>

namespace tw {

class Transform;

// Forwards the pointer events of a UI element to callbacks, each given the element's own node.
// An unset callback is skipped; the event's details are not passed on.
class UIEvent : public Component,
                public IPointerClickHandler,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerEnterHandler,
                public IPointerExitHandler {
public:
    using Callback = std::function<void(Transform&)>;

    Callback onClick;
    Callback onDown;
    Callback onUp;
    Callback onEnter;
    Callback onExit;

    void OnPointerClick(const PointerEventData& event) override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;

private:
    void Raise(const Callback& callback);
};

} // namespace tw
