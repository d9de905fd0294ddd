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
} // namespace

float Canvas::ScaleFactor()
{
    return std::max(0.0f, std::min(static_cast<float>(Screen::width) / ReferenceWidth,
                                   static_cast<float>(Screen::height) / ReferenceHeight));
}

Vec2 Canvas::Size()
{
    float s = ScaleFactor();
    if (s <= 0) {
        return {ReferenceWidth, ReferenceHeight};
    }
    // Never below the reference: rounding must not shave a unit off a 9:16 screen.
    return {std::max(ReferenceWidth, static_cast<float>(Screen::width) / s),
            std::max(ReferenceHeight, static_cast<float>(Screen::height) / s)};
}

Vec2 Canvas::CanvasToScreen(Vec2 p)
{
    float s = ScaleFactor();
    return {p.x * s, (Size().y - p.y) * s};
}

Vec2 Canvas::ScreenToCanvas(Vec2 p)
{
    float s = ScaleFactor();
    if (s <= 0) {
        return {};
    }
    return {p.x / s, Size().y - p.y / s};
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
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    FitRoot();
}

void Canvas::Update() { FitRoot(); }

void Canvas::FitRoot()
{
    auto* rect = RectTransform::Of(gameObject());
    if (!rect || rect->canvas() != this) {
        return;
    }
    // The root canvas is the screen's rectangle in canvas units with its corner at the origin,
    // so that world positions of UI elements read in canvas units.
    Vec2 size = Size();
    if (rect->sizeDelta() == size) {
        return;
    }
    rect->SetSizeDelta(size);
    rect->SetLocalPosition({size.x * 0.5f, size.y * 0.5f, 0});
}

void Canvas::OnEnable() { Enabled().push_back(this); }

void Canvas::OnDisable() { std::erase(Enabled(), this); }

} // namespace tw
