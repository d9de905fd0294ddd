#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/Texture.h"

#include <memory>
#include <optional>

namespace tw {

// A rectangle of screen pixels (origin top-left, y down).
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const ScreenRect&) const = default;
};

// An orthographic camera looking down +z from its object's position. World y is up; screen
// points are in pixels with the origin top-left and y down. The camera does not turn.
class Camera : public Component {
public:
    // Half the height of the view in world units.
    float orthographicSize = 5;
    Color backgroundColor = Color::Black();
    // Where on the screen the camera draws; the whole screen when unset. The world is clipped
    // to it and its centre is the camera's position.
    std::optional<ScreenRect> viewport;
    // Stretched over the whole screen before the world, outside the viewport too.
    std::shared_ptr<Texture> background;

    // The first enabled camera on an active object, or none.
    static Camera* main();

    // Screen pixels; z is the distance in front of the camera along +z.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;
    // The viewport, or the whole screen.
    ScreenRect ViewRect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tw
