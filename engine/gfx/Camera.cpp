/*
 * Keeps a list of the enabled cameras and converts points between world units and screen pixels.
 * Both conversions take their scale from PixelsPerUnit and their centre from ViewRect, so they
 * undo each other up to rounding and must be changed together.
 */
#include "engine/gfx/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/Screen.h"

#include <algorithm>
#include <vector>

namespace tw {
namespace {
std::vector<Camera*>& Enabled()
{
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

Camera* Camera::main()
{
    auto& cameras = Enabled();
    // The longest enabled camera wins; when it is disabled, the next in the list takes over.
    return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() { std::erase(Enabled(), this); }

ScreenRect Camera::ViewRect() const
{
    return viewport ? *viewport
                    : ScreenRect{0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
}

float Camera::PixelsPerUnit() const
{
    // A size of 0 (or less) would put the whole world on one line; keep the scale finite.
    float size = std::max(orthographicSize, 1e-4f);
    return ViewRect().height / (2 * size);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const
{
    Vec3 eye = transform().position();
    float ppu = PixelsPerUnit();
    ScreenRect view = ViewRect();
    // With a 540 by 960 view at the origin and size 5, the scale is 96. A point one unit right of
    // and above the eye lands at x = 270 + 96 = 366, y = 480 - 96 = 384.
    return {(world.x - eye.x) * ppu + view.x + view.width * 0.5f, view.y + view.height * 0.5f - (world.y - eye.y) * ppu,
            world.z - eye.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const
{
    Vec3 eye = transform().position();
    float ppu = PixelsPerUnit();
    ScreenRect view = ViewRect();
    return {eye.x + (screen.x - view.x - view.width * 0.5f) / ppu, eye.y + (view.y + view.height * 0.5f - screen.y) / ppu,
            eye.z + screen.z};
}

} // namespace tw
