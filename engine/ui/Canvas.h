#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

#include <vector>

namespace tw {

// The root of a screen-space UI. Its rectangle is the 1080 x 1920 reference canvas at the
// largest scale that fits the screen (Screen::width x Screen::height), grown along the other
// side to fill it: on a screen taller than 9:16 it is 1080 wide and taller, on a wider one
// 1920 high and wider, so that backgrounds reach the edges and elements anchored to an edge
// follow it. Everything below it is drawn in hierarchy order, parents before children. Canvases draw in ascending sort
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
    // The root canvas's size in canvas units: the reference size grown to the screen's shape.
    static Vec2 Size();
    // Canvas units (origin bottom-left, y up) to screen pixels (origin top-left, y down).
    static Vec2 CanvasToScreen(Vec2 canvasPoint);
    static Vec2 ScreenToCanvas(Vec2 screenPoint);

    // Active, enabled canvases in drawing order.
    static std::vector<Canvas*> All();

protected:
    void Awake() override;
    // Follows the screen's shape (a window resized, a phone turned).
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitRoot();

    int sortOrder_ = 0;
};

} // namespace tw
