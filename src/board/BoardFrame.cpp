/*
 * Derives the view's scale and the span of its allowed centres from a layer's extent, taking the
 * scale first because half the view's width in world units depends on it.
 */
#include "src/board/BoardFrame.h"

#include <algorithm>

namespace tw {
namespace {

// The view centres on one axis: the middle when the layer fits, else from one edge to the other.
Vec2 Range(float lo, float hi, float edge, float halfView)
{
    lo -= edge;
    hi += edge;
    // With cells from 0 to 4, an edge of 1.2 and a half view of 2, the span is -1.2 to 5.2, so the
    // centre may run from 0.8 to 3.2.
    if (hi - lo <= 2 * halfView) {
        float middle = (lo + hi) * 0.5f;
        return {middle, middle};
    }
    return {lo + halfView, hi - halfView};
}

} // namespace

Vec2 BoardFrame::Clamp(Vec2 target) const
{
    return {std::clamp(target.x, rangeX.x, rangeX.y), std::clamp(target.y, rangeY.x, rangeY.y)};
}

BoardFrame FrameLayer(const LayerExtent& layer, const ScreenRect& fit, float canvasScale, float holeDiameter,
                      const FrameLimits& limits)
{
    float width = layer.maxX - layer.minX + 2 * limits.edge;
    float height = layer.maxY - layer.minY + 2 * limits.edge;
    float fill = std::min(fit.width / width, fit.height / height);
    float smallest = limits.minHole * canvasScale / holeDiameter;
    float largest = limits.maxHole * canvasScale / holeDiameter;
    BoardFrame frame;
    // The inner max keeps the clamp's bounds in order; when the limits cross, the smallest scale
    // wins.
    frame.pixelsPerUnit = std::clamp(fill, smallest, std::max(smallest, largest));
    frame.rangeX = Range(layer.minX, layer.maxX, limits.edge, fit.width * 0.5f / frame.pixelsPerUnit);
    frame.rangeY = Range(layer.minY, layer.maxY, limits.edge, fit.height * 0.5f / frame.pixelsPerUnit);
    return frame;
}

} // namespace tw
