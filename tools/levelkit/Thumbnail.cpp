/*
 * Draws a finished puzzle into RGBA pixels and turns such pixels into the bytes of an image file.
 * DrawThumbnail fills its buffer from the bottom row up, and PpmText reads it from the last row
 * down because a PPM starts at the top.
 */
#include "tools/levelkit/Thumbnail.h"

#include "engine/gfx/Color.h"

#include <map>

namespace tw::levels {

Pixels DrawThumbnail(const MapClass& level, int cellPixels)
{
    Pixels pixels;
    pixels.width = cellPixels * level.xCount;
    pixels.height = cellPixels * level.yCount;
    pixels.rgba.assign(static_cast<std::size_t>(pixels.width) * pixels.height, {0, 0, 0, 0});
    if (level.layers.empty()) {
        return pixels;
    }
    std::map<std::pair<int, int>, Color> colours;
    for (const MapItem& cell : level.layers[0].mapItems) {
        // A colour that does not parse leaves its place transparent; of two cells at one place the
        // first counts.
        if (auto colour = ParseHtmlColor(cell.hole)) {
            colours.emplace(std::pair{cell.x, cell.y}, *colour);
        }
    }
    for (int py = 0; py < pixels.height; ++py) {
        for (int px = 0; px < pixels.width; ++px) {
            // With 3 pixels per cell, pixel (7, 4) falls in cell (2, 1).
            auto it = colours.find({px / cellPixels, py / cellPixels});
            if (it != colours.end()) {
                pixels.rgba[static_cast<std::size_t>(py) * pixels.width + px] = it->second.ToBytes();
            }
        }
    }
    return pixels;
}

std::string PpmText(const Pixels& pixels, int scale)
{
    std::string text = "P6\n" + std::to_string(pixels.width * scale) + " " + std::to_string(pixels.height * scale) +
                       "\n255\n";
    for (int row = pixels.height * scale - 1; row >= 0; --row) {
        for (int column = 0; column < pixels.width * scale; ++column) {
            const auto& p = pixels.At(column / scale, row / scale);
            if (p[3] == 0) {
                // A check square is three source pixels wide: at scale 8 that is 24, so column 30
                // in row 0 gives 1 + 0, the lighter grey.
                const bool dark = ((column / (scale * 3)) + (row / (scale * 3))) % 2 == 0;
                text.append(3, static_cast<char>(dark ? 0xB4 : 0xC8));
            } else {
                text.push_back(static_cast<char>(p[0]));
                text.push_back(static_cast<char>(p[1]));
                text.push_back(static_cast<char>(p[2]));
            }
        }
    }
    return text;
}

} // namespace tw::levels
