#pragma once

#include "engine/core/Vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace tw {

class GameObject;
class RectTransform;

// Looks at the UI from outside: for the QA harness's clicks and dumps.
class UIQuery {
public:
    // The names from the root to the object, separated by '/': "Canvas/HomeView/btnPlay".
    static std::string PathOf(const GameObject& object);

    // The topmost active, shown UI element (on an active object under an active canvas, not
    // faded out by a canvas group, with a rectangle of some size) whose name or path ends
    // with `nameOrPath` ("btnPlay", "HomeView/btnPlay"). None when nothing matches.
    static RectTransform* FindShown(std::string_view nameOrPath);

    // The paths of every button that a tap could press now: active, interactable, shown, of
    // some size and not covered at its centre, topmost first. For players that tap what they
    // see (the soak's autoplay).
    static std::vector<std::string> ShownButtons();

    // An element's centre in canvas units (origin bottom-left, y up) and on screen in pixels.
    static Vec2 CanvasCenter(const RectTransform& element);
    static Vec2 ScreenCenter(const RectTransform& element);

    struct Label {
        std::string path;
        std::string text;
    };
    // Every active, enabled text label under an active canvas, in drawing order.
    static std::vector<Label> ActiveLabels();
};

} // namespace tw
