#pragma once

#include "engine/gfx/RenderDevice.h"

#include <cstdint>
#include <vector>

namespace tw {

// The render device of headless runs: triangles rasterised on the CPU into a frame in memory.
// Texels are read straight from the textures (nearest, whatever their filter), so nothing is
// uploaded or cached. Pixel centres decide coverage with a top-left rule, so triangles and
// quads that share an edge blend it exactly once. Blending is straight-alpha "over":
// rgb = src·a + dst·(1 − a), alpha = a + dst_a·(1 − a).
class HeadlessRenderDevice : public RenderDevice {
public:
    HeadlessRenderDevice(int width, int height);

    Vec2 OutputSize() const override;
    void BeginFrame(Color clear) override;
    void DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                       const std::vector<int>& indices) override;
    void SetClip(std::optional<PixelRect> clip) override;
    void EndFrame() override {}
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

private:
    int width_, height_;
    PixelRect clip_;
    // Bytes r, g, b, a in memory, top row first.
    std::vector<std::uint32_t> frame_;
    std::vector<std::uint32_t> scratch_;
    std::vector<int> columns_;
};

} // namespace tw
