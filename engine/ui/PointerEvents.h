#pragma once

#include "engine/core/Vector.h"

namespace tw {

class GameObject;

// What a UI pointer handler is told. Positions are screen pixels (origin top-left).
struct PointerEventData {
    Vec2 position;
    Vec2 pressPosition;
    // The topmost UI object under the pointer (the one whose graphic was hit), or none.
    GameObject* hit = nullptr;
};

// A component implements the interfaces of the events it wants. The event system delivers
// each event to the hit object, or to its nearest ancestor with a handler for that event.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

// Goes to the object that took the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

// Press and release on the same element.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

// Enter and exit go to every object between the hit and the root whose hover state changed.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& event) = 0;
};

} // namespace tw
