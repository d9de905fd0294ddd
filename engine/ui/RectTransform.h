#pragma once

#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

#include <functional>
#include <memory>
#include <string>

namespace tw {

class GameObject;
class Canvas;

// An axis-aligned rectangle in a rect transform's own space: origin at its pivot, y up.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

// The affine map from a rect transform's local space to screen pixels. UI transforms only
// scale, turn and move, so one origin and two axes describe it exactly.
struct ScreenMapping {
    Vec2 origin, axisX, axisY;

    Vec2 operator()(Vec2 local) const { return origin + axisX * local.x + axisY * local.y; }
    // False when the map is flat (a scale of zero): no local point lands there.
    bool Inverse(Vec2 screen, Vec2& local) const;
};

// A UI element's placement: a rectangle laid out inside its parent's rectangle by anchors
// (fractions of the parent), a pivot (fraction of its own rectangle), a position of the pivot
// relative to the anchors and a size added to the anchored span. Units are canvas units
// (the 1080 x 1920 reference canvas), y up.
//
// The transform's local position is the pivot relative to the parent's pivot; the anchored
// position is read and written through it, so moving a UI element with the plain transform
// calls (tweens do) behaves as expected. Changing anchors, pivot or size keeps the anchored
// positions of this rectangle and of everything below it.
class RectTransform : public Transform {
public:
    explicit RectTransform(GameObject& owner) : Transform(owner) {}

    // The rect transform of an object, or none when it has a plain transform.
    static RectTransform* Of(const GameObject& object);
    // Makes a transform for GameObject::Create.
    static std::unique_ptr<Transform> Make(GameObject& owner);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const;

    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    // Fills the parent, inset by nothing.
    void Stretch();
    // Sets the size along the anchored span so that the rectangle is `size` wide and tall.
    void SetSize(Vec2 size);

    // The rectangle in local space (relative to the pivot).
    Rect rect() const;
    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 (&corners)[4]) const;
    // The canvas this element is drawn by (the outermost one above it), or none.
    Canvas* canvas() const;
    // Local point to canvas units (origin bottom-left of the canvas, y up).
    Vec2 LocalToCanvas(Vec2 local) const;
    ScreenMapping screenMapping() const;
    // The rectangle's corners on screen in pixels: top-left, top-right, bottom-right, bottom-left.
    void GetScreenCorners(Vec2 (&corners)[4]) const;
    // The bounding box on screen, in pixels.
    Rect screenRect() const;
    // The rectangle's centre in canvas units (origin bottom-left, y up).
    Vec2 canvasCenter() const;

    // Converts a screen point (pixels, origin top-left) to `rect`'s local space. False, with
    // `local` zero, when the rectangle is flat.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, Vec2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint);

private:
    Rect ParentRect() const;
    Vec2 AnchorReference() const;
    // Applies `change` to this rectangle while the anchored positions below stay as they were.
    void KeepingAnchoredPositions(const std::function<void()>& change);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
};

// A new active UI object (with a rect transform) under `parent`.
GameObject* CreateUIObject(std::string name, Transform* parent);

} // namespace tw
