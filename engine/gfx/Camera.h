#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/gfx/Color.h"

namespace tw {

// An orthographic camera looking down +z from its object's position. World y is up; screen
// points are in pixels with the origin top-left and y down. The camera does not turn.
class Camera : public Component {
public:
    // Half the height of the view in world units.
    float orthographicSize = 5;
    Color backgroundColor = Color::Black();

    // The first enabled camera on an active object, or none.
    static Camera* main();

    // Screen pixels; z is the distance in front of the camera along +z.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tw
