#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/Screen.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace tw {
namespace {
std::vector<Canvas*>& Enabled()
{
    static std::vector<Canvas*> canvases;
    return canvases;
}

Vec2 Offset(float scale)
{
    return {(static_cast<float>(Screen::width) - Canvas::ReferenceWidth * scale) * 0.5f,
            (static_cast<float>(Screen::height) - Canvas::ReferenceHeight * scale) * 0.5f};
}
} // namespace

float Canvas::ScaleFactor()
{
    return std::max(0.0f, std::min(static_cast<float>(Screen::width) / ReferenceWidth,
                                   static_cast<float>(Screen::height) / ReferenceHeight));
}

Vec2 Canvas::CanvasToScreen(Vec2 p)
{
    float s = ScaleFactor();
    Vec2 off = Offset(s);
    return {off.x + p.x * s, off.y + (ReferenceHeight - p.y) * s};
}

Vec2 Canvas::ScreenToCanvas(Vec2 p)
{
    float s = ScaleFactor();
    if (s <= 0) {
        return {};
    }
    Vec2 off = Offset(s);
    return {(p.x - off.x) / s, ReferenceHeight - (p.y - off.y) / s};
}

std::vector<Canvas*> Canvas::All()
{
    std::vector<Canvas*> out = Enabled();
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortOrder_ < b->sortOrder_; });
    return out;
}

void Canvas::Awake()
{
    auto* rect = RectTransform::Of(gameObject());
    if (!rect) {
        Log::Error("canvas on " + gameObject().name() + " needs a rect transform; create it with CreateUIObject");
        return;
    }
    if (rect->canvas() != this) {
        return; // nested: laid out inside the outer canvas like any element
    }
    // The root canvas is the reference rectangle with its corner at the origin, so that world
    // positions of UI elements read in canvas units.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({ReferenceWidth, ReferenceHeight});
    rect->SetLocalPosition({ReferenceWidth * 0.5f, ReferenceHeight * 0.5f, 0});
}

void Canvas::OnEnable() { Enabled().push_back(this); }

void Canvas::OnDisable() { std::erase(Enabled(), this); }

} // namespace tw
