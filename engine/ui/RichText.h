#pragma once

#include "engine/gfx/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// A stretch of text in one colour; no colour means the label's own.
struct TextRun {
    std::string text;
    std::optional<Color> color;
    bool operator==(const TextRun&) const = default;
};

// Splits a label's text at its <color=#RRGGBB>...</color> tags (nested ones too). Anything
// else that looks like a tag, a colour that does not parse, or a stray closing tag is kept as
// text; a tag left open colours the text to the end.
std::vector<TextRun> ParseRichText(std::string_view source);

} // namespace tw
