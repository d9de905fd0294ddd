#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

// A colour with straight (not premultiplied) alpha, each channel 0 to 1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    static constexpr Color FromBytes(std::uint8_t r8, std::uint8_t g8, std::uint8_t b8, std::uint8_t a8 = 255)
    {
        return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
    }
    // Channels clamped to 0..1 and rounded to the nearest byte, in the order r, g, b, a.
    std::array<std::uint8_t, 4> ToBytes() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend bool operator==(const Color&, const Color&) = default;
};

// From `from` at t = 0 to `to` at t = 1; t is clamped to 0..1.
Color Lerp(const Color& from, const Color& to, float t);

// Colours in data are written "#RRGGBB" (either case); anything else gives nothing.
std::optional<Color> ParseHtmlColor(std::string_view text);
// "#RRGGBB" in upper case; alpha is not written.
std::string ToHtml(const Color& color);

} // namespace tw
