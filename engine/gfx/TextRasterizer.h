#pragma once

#include "engine/gfx/Texture.h"

#include <memory>
#include <string_view>

namespace tw {

struct FontStyle {
    float size = 40; // pixels
    bool bold = false;
    bool operator==(const FontStyle&) const = default;
};

// Turns one line of UTF-8 text into white glyphs on a clear texture, to be tinted when drawn.
// The backend picks the face per character (Latin or Chinese). Tests install a fake.
class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    // Advance width in pixels of a single line (no line breaks).
    virtual float MeasureWidth(std::string_view utf8, const FontStyle& style) = 0;
    // Distance between two baselines.
    virtual float LineHeight(const FontStyle& style) = 0;
    // A texture LineHeight() tall and MeasureWidth() wide (at least 1 x 1).
    virtual std::shared_ptr<Texture> RenderLine(std::string_view utf8, const FontStyle& style) = 0;

    static TextRasterizer* Current();
    static void SetCurrent(TextRasterizer* rasterizer);
};

} // namespace tw
