#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

#include <vector>

namespace tw {

// The root of a screen-space UI. Its rectangle is the 1080 x 1920 reference canvas, shown as
// large as fits on the screen (Screen::width x Screen::height) and centred; everything below
// it is drawn in hierarchy order, parents before children. Canvases draw in ascending sort
// order (equal orders in the order they were enabled); a canvas nested in another draws in its
// own pass with its own order.
class Canvas : public Component {
public:
    static constexpr float ReferenceWidth = 1080;
    static constexpr float ReferenceHeight = 1920;

    int sortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }

    // Screen pixels per canvas unit.
    static float ScaleFactor();
    // Canvas units (origin bottom-left, y up) to screen pixels (origin top-left, y down).
    static Vec2 CanvasToScreen(Vec2 canvasPoint);
    static Vec2 ScreenToCanvas(Vec2 screenPoint);

    // Active, enabled canvases in drawing order.
    static std::vector<Canvas*> All();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortOrder_ = 0;
};

} // namespace tw
