#pragma once

#include "src/board/MapClass.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tw::levels {

// RGBA pixels, row 0 at the bottom as the game's textures have it.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::array<std::uint8_t, 4>> rgba;

    const std::array<std::uint8_t, 4>& At(int x, int y) const { return rgba[static_cast<std::size_t>(y) * width + x]; }
};

// The gallery thumbnail of a finished puzzle: each cell of layer 0 with a hole colour is a
// square of cellPixels x cellPixels, every group in colour; other places are transparent.
Pixels DrawThumbnail(const MapClass& level, int cellPixels = 3);

// A binary PPM, top row first, each pixel blown up to scale x scale; transparent pixels show
// a two-tone check so that holes in the picture stay visible.
std::string PpmText(const Pixels& pixels, int scale);

} // namespace tw::levels
