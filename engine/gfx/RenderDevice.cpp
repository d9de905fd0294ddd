/*
 * Builds a quad as two triangles sharing the diagonal from corner 0 to corner 2, and hands it to
 * the device's own DrawTriangles.
 */
#include "engine/gfx/RenderDevice.h"

namespace tw {

void RenderDevice::DrawQuad(const Texture* texture, const Vec2 (&corners)[4], Color color, Vec2 uvMin, Vec2 uvMax)
{
    std::vector<Vertex> v{{corners[0], color, {uvMin.x, uvMin.y}},
                          {corners[1], color, {uvMax.x, uvMin.y}},
                          {corners[2], color, {uvMax.x, uvMax.y}},
                          {corners[3], color, {uvMin.x, uvMax.y}}};
    DrawTriangles(texture, v, {0, 1, 2, 0, 2, 3});
}

} // namespace tw
