#pragma once

#include "engine/core/Vector.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/Texture.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tw {

// A point of a triangle in output pixels (origin top-left, y down); uv (0,0) is the texture's
// top-left corner.
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// What the world and the UI draw through. The backend implements it on a window or on an
// off-screen surface; tests can record the calls.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // Size of the drawing area in pixels.
    virtual Vec2 OutputSize() const = 0;
    virtual void BeginFrame(Color clear) = 0;
    // A frame that differs from the one last drawn only within `changed`: a device that keeps
    // its picture between frames may redraw just that part. Others draw the whole frame.
    virtual void BeginPartialFrame(Color clear, PixelRect changed)
    {
        (void)changed;
        BeginFrame(clear);
    }
    // Triangles, three indices each; a null texture draws plain colour.
    virtual void DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                               const std::vector<int>& indices) = 0;
    virtual void SetClip(std::optional<PixelRect> clip) = 0;
    virtual void EndFrame() = 0;
    // The last finished frame, RGBA8, top row first.
    virtual bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) = 0;

    // A quad with corners in the order top-left, top-right, bottom-right, bottom-left.
    void DrawQuad(const Texture* texture, const Vec2 (&corners)[4], Color color, Vec2 uvMin = {0, 0},
                  Vec2 uvMax = {1, 1});
};

} // namespace tw
