#pragma once

#include "engine/core/Vector.h"
#include "engine/gfx/Camera.h"

namespace tw {

// The cell centres of the layer (or group) in play, in world units.
struct LayerExtent {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool operator==(const LayerExtent&) const = default;
};

// How large the board may be drawn, in canvas units of hole diameter, and how much board is
// kept around the outermost cells' centres (a hole's radius and a little air), in world units.
struct FrameLimits {
    float minHole = 120;
    float maxHole = 200;
    float edge = 1.2f;
};

// What the board's view shows: its scale, and the range of view centres that keeps the layer
// filling the area (one point on an axis where the layer fits, so it is centred and still).
struct BoardFrame {
    float pixelsPerUnit = 1;
    Vec2 rangeX, rangeY; // (min, max) of the view centre
    Vec2 Clamp(Vec2 target) const;
};

// `fit` is the screen area the layer should fill, centred on the view; `canvasScale` screen
// pixels per canvas unit; `holeDiameter` a hole's size in world units.
BoardFrame FrameLayer(const LayerExtent& layer, const ScreenRect& fit, float canvasScale, float holeDiameter,
                      const FrameLimits& limits = {});

} // namespace tw
