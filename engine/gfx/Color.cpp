/*
 * Converts colours between float channels, bytes and "#RRGGBB" text, and blends them. Both output
 * paths go through ToByte, so text and bytes round alike.
 */
#include "engine/gfx/Color.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

std::uint8_t ToByte(float channel)
{
    // NaN has no sensible byte; treat it as 0 rather than letting the cast misbehave.
    if (std::isnan(channel)) {
        return 0;
    }
    // Clamping first keeps the rounded value within 0 to 255, so the cast cannot wrap; 0.5 gives
    // 127.5 and rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // -1 can't be a digit's value, so callers test for a negative result.
    return -1;
}

} // namespace

std::array<std::uint8_t, 4> Color::ToBytes() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

Color Lerp(const Color& from, const Color& to, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

std::optional<Color> ParseHtmlColor(std::string_view text)
{
    // The exact length keeps the indices 1 to 6 used below inside the text.
    if (text.size() != 7 || text.front() != '#') {
        return std::nullopt;
    }
    std::uint8_t bytes[3];
    for (int i = 0; i < 3; ++i) {
        int high = HexDigit(text[1 + 2 * i]);
        int low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // In "#FF8000" the second pair is '8' and '0', giving 8 * 16 + 0 = 128.
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2]);
}

std::string ToHtml(const Color& color)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    auto bytes = color.ToBytes();
    std::string out = "#";
    for (int i = 0; i < 3; ++i) {
        // The high four bits come first, matching the order ParseHtmlColor reads.
        out.push_back(digits[bytes[i] >> 4]);
        out.push_back(digits[bytes[i] & 0xF]);
    }
    return out;
}

} // namespace tw
