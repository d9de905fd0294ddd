#pragma once

#include "engine/gfx/TextRasterizer.h"
#include "engine/ui/RichText.h"

#include <vector>

namespace tw {

// A run of one line, placed at x pixels from the line's start.
struct LaidRun {
    std::string text;
    std::optional<Color> color;
    float x = 0;
    float width = 0;
};

struct LaidLine {
    std::vector<LaidRun> runs;
    float width = 0;
};

// Breaks coloured runs into lines: at every "\n", and, when maxWidth > 0, wherever a line
// would grow wider than maxWidth pixels: between words, between Chinese (or other CJK)
// characters, and inside a word only when it is wider than the line on its own. Spaces at a
// wrap are dropped; closing punctuation never starts a line.
std::vector<LaidLine> LayoutText(const std::vector<TextRun>& runs, float maxWidth, TextRasterizer& rasterizer,
                                 const FontStyle& style);

// The next code point of UTF-8 text starting at `at` (advanced past it); a broken byte counts
// as one character on its own.
inline constexpr char32_t ReplacementCharacter = 0xFFFD;
char32_t NextCodePoint(std::string_view text, std::size_t& at);
bool IsCJK(char32_t c);

} // namespace tw
