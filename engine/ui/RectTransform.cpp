/*
 * Computes UI rectangles from anchors, pivot and size, and converts points between local, canvas
 * and screen space. Sizes are not cached: rect() asks the parent for its rectangle, and so on up
 * the chain, so a change above shows at the next read. Positions do persist, in the base
 * transform's local position, which is why the setters for anchors, pivot and size run inside
 * KeepingAnchoredPositions. The screen queries rest on LocalToCanvas and on the affine map that
 * screenMapping builds from it.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tw {

bool ScreenMapping::Inverse(Vec2 screen, Vec2& local) const
{
    float det = axisX.x * axisY.y - axisY.x * axisX.y;
    if (std::abs(det) < 1e-9f) {
        local = {};
        return false;
    }
    Vec2 d = screen - origin;
    // Cramer's rule. With axisX (2, 0), axisY (0, -2) and d (10, -10), det is -4 and local comes
    // out as (5, 5).
    local = {(d.x * axisY.y - axisY.x * d.y) / det, (axisX.x * d.y - d.x * axisX.y) / det};
    return true;
}

RectTransform* RectTransform::Of(const GameObject& object) { return dynamic_cast<RectTransform*>(&object.transform()); }

std::unique_ptr<Transform> RectTransform::Make(GameObject& owner) { return std::make_unique<RectTransform>(owner); }

GameObject* CreateUIObject(std::string name, Transform* parent)
{
    return GameObject::Create(std::move(name), parent, &RectTransform::Make);
}

Rect RectTransform::ParentRect() const
{
    auto* p = dynamic_cast<RectTransform*>(parent());
    // Under a plain transform the parent rectangle is empty, so anchors add nothing: the size is
    // sizeDelta alone and positions count from the parent's origin.
    return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const
{
    Rect parentRect = ParentRect();
    // In a parent 200 wide, anchors 0.25 to 0.75 span 100; a sizeDelta of -20 leaves 80, and a
    // pivot of 0.5 puts x at -40.
    Vec2 size{parentRect.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
              parentRect.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const
{
    Rect p = ParentRect();
    // The point at the pivot's fraction of the anchored span, in the parent's space. For a parent
    // from -100 to 100, anchors 0 to 1 and pivot 0.25, x is -50.
    return {p.x + p.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
            p.y + p.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

Vec2 RectTransform::anchoredPosition() const
{
    Vec3 local = localPosition();
    return Vec2{local.x, local.y} - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vec2 v)
{
    Vec2 at = AnchorReference() + v;
    SetLocalPosition({at.x, at.y, localPosition().z});
}

void RectTransform::KeepingAnchoredPositions(const std::function<void()>& change)
{
    // Anchored positions are derived from the current rectangles, so they must be read before the
    // change. The list holds raw pointers: the change must not destroy a transform below this one.
    // The walk stops at a plain child, since rectangles under it have an empty parent rectangle
    // and are not affected.
    std::vector<std::pair<RectTransform*, Vec2>> kept;
    std::function<void(RectTransform&)> collect = [&](RectTransform& r) {
        kept.emplace_back(&r, r.anchoredPosition());
        for (int i = 0; i < r.childCount(); ++i) {
            if (auto* child = dynamic_cast<RectTransform*>(r.GetChild(i))) {
                collect(*child);
            }
        }
    };
    collect(*this);
    change();
    // Parents first: a child's anchors are placed in its parent's new rectangle.
    for (auto& [r, anchored] : kept) {
        r->SetAnchoredPosition(anchored);
    }
}

void RectTransform::SetAnchorMin(Vec2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vec2 v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    if (min == anchorMin_ && max == anchorMax_) {
        return;
    }
    KeepingAnchoredPositions([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vec2 v)
{
    if (v == pivot_) {
        return;
    }
    KeepingAnchoredPositions([&] { pivot_ = v; });
}

void RectTransform::SetSizeDelta(Vec2 v)
{
    if (v == sizeDelta_) {
        return;
    }
    KeepingAnchoredPositions([&] { sizeDelta_ = v; });
}

void RectTransform::Stretch()
{
    // The position is zeroed last because the two calls before it preserve the old anchored
    // position.
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
}

void RectTransform::SetSize(Vec2 size)
{
    Rect p = ParentRect();
    // Solves rect() for sizeDelta. With anchors apart, the size is right for the parent's present
    // size and will follow later changes to it.
    SetSizeDelta({size.x - p.width * (anchorMax_.x - anchorMin_.x), size.y - p.height * (anchorMax_.y - anchorMin_.y)});
}

void RectTransform::GetWorldCorners(Vec3 (&corners)[4]) const
{
    Rect r = rect();
    corners[0] = TransformPoint({r.x, r.y, 0});
    corners[1] = TransformPoint({r.x, r.yMax(), 0});
    corners[2] = TransformPoint({r.xMax(), r.yMax(), 0});
    corners[3] = TransformPoint({r.xMax(), r.y, 0});
}

Canvas* RectTransform::canvas() const
{
    Canvas* found = nullptr;
    // The walk starts at this object and goes on to the root after a hit, so a later, outer canvas
    // replaces a nested one.
    for (const GameObject* o = &gameObject(); o; o = o->parentObject()) {
        if (auto* c = o->GetComponent<Canvas>()) {
            found = c;
        }
    }
    return found;
}

Vec2 RectTransform::LocalToCanvas(Vec2 local) const
{
    Vec3 world = TransformPoint({local.x, local.y, 0});
    Canvas* c = canvas();
    if (!c) {
        return {world.x, world.y};
    }
    auto& root = c->transform();
    Vec3 inCanvas = root.InverseTransformPoint(world);
    // The root's local space starts at its pivot; subtracting its lower-left corner moves the
    // origin there. On a 1080 x 1920 canvas with a centred pivot, (0, 0) becomes (540, 960).
    Vec2 offset{0, 0};
    if (auto* rootRect = RectTransform::Of(c->gameObject())) {
        Rect r = rootRect->rect();
        offset = {-r.x, -r.y};
    }
    return Vec2{inCanvas.x, inCanvas.y} + offset;
}

ScreenMapping RectTransform::screenMapping() const
{
    // An affine map is fixed by the images of the origin and the two unit points; the differences
    // are its axes.
    Vec2 o = Canvas::CanvasToScreen(LocalToCanvas({0, 0}));
    Vec2 x = Canvas::CanvasToScreen(LocalToCanvas({1, 0}));
    Vec2 y = Canvas::CanvasToScreen(LocalToCanvas({0, 1}));
    return {o, x - o, y - o};
}

void RectTransform::GetScreenCorners(Vec2 (&corners)[4]) const
{
    Rect r = rect();
    ScreenMapping map = screenMapping();
    corners[0] = map({r.x, r.yMax()});
    corners[1] = map({r.xMax(), r.yMax()});
    corners[2] = map({r.xMax(), r.y});
    corners[3] = map({r.x, r.y});
}

Rect RectTransform::screenRect() const
{
    Vec2 c[4];
    GetScreenCorners(c);
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    // A turned rectangle can have its extremes at different corners, so all four are compared.
    for (auto& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Vec2 RectTransform::canvasCenter() const { return LocalToCanvas(rect().center()); }

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, Vec2& local)
{
    return rect.screenMapping().Inverse(screenPoint, local);
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint)
{
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.rect().Contains(local);
}

} // namespace tw
