#pragma once

// What the headless rasteriser draws from and into.

#include "engine/gfx/RenderDevice.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tw::raster {

// A texture as the device samples it: texel rows counted from the top.
struct Texels {
    const std::uint8_t* pixels; // bottom row first
    int width, height;

    const std::uint8_t* Row(int fromTop) const
    {
        return pixels + static_cast<std::size_t>(height - 1 - fromTop) * static_cast<std::size_t>(width) * 4;
    }
    std::uint32_t At(int x, int fromTop) const
    {
        std::uint32_t texel;
        std::memcpy(&texel, Row(fromTop) + static_cast<std::size_t>(x) * 4, sizeof texel);
        return texel;
    }
};

// Where the drawing goes: the frame, the part of it that may change, and a row of scratch
// pixels for gathering texels.
struct Target {
    std::uint32_t* frame;
    int stride;
    PixelRect clip;
    std::uint32_t* scratch;

    std::uint32_t* Row(int y) const { return frame + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride); }
};

} // namespace tw::raster
