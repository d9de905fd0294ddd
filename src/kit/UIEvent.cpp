#include "src/kit/UIEvent.h"

namespace tw {

void UIEvent::Raise(const Callback& callback)
{
    if (callback) {
        // A copy: the callback may replace itself or destroy the element.
        Callback run = callback;
        run(transform());
    }
}

void UIEvent::OnPointerClick(const PointerEventData&) { Raise(onClick); }
void UIEvent::OnPointerDown(const PointerEventData&) { Raise(onDown); }
void UIEvent::OnPointerUp(const PointerEventData&) { Raise(onUp); }
void UIEvent::OnPointerEnter(const PointerEventData&) { Raise(onEnter); }
void UIEvent::OnPointerExit(const PointerEventData&) { Raise(onExit); }

} // namespace tw
