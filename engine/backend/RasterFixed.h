#pragma once

// Fixed-point positions and texel steps of the headless rasteriser.

#include <cmath>
#include <cstdint>

namespace tw::raster {

// Positions are snapped to 1/256 pixel, so two triangles see their shared edge identically and
// the top-left rule can settle every pixel centre that lies exactly on it.
constexpr int SubpixelBits = 8;
constexpr std::int64_t One = 1 << SubpixelBits;
constexpr std::int64_t Half = One / 2;
// A triangle reaching farther out is cut to this square first, so edge products stay in 64 bits.
constexpr float GuardBand = 16384.0f;
// Texel coordinates step in 16.16 fixed point.
constexpr int TexelBits = 16;

inline std::int64_t Snap(float pixels) { return std::llround(static_cast<double>(pixels) * One); }

inline std::int64_t FloorDiv(std::int64_t a, std::int64_t b) // b > 0
{
    std::int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

inline std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

// First pixel whose centre is at or past `edge` (subpixels): the left and top sides of shapes
// own the centres lying on them, the right and bottom sides don't.
inline int FirstPixelAt(std::int64_t edge) { return static_cast<int>(CeilDiv(edge - Half, One)); }

// Truncated: a step of 1/65536 texel either way makes no difference to the texel read.
inline std::int64_t ToFixed(double value) { return static_cast<std::int64_t>(value * static_cast<double>(1 << TexelBits)); }

} // namespace tw::raster
