#pragma once

// Straight-alpha blending of the headless rasteriser, two pixels at a time.

#include <array>
#include <cstdint>
#include <cstring>

namespace tw::raster {

using Rgba8 = std::array<std::uint8_t, 4>;
// Pixels are 32-bit words whose bytes in memory run r, g, b, a, as in the textures.
// The builtin behind std::bit_cast: the browser toolchain's C++ library (LLVM 14) lacks the wrapper.
constexpr std::uint32_t Pack(Rgba8 c) { return __builtin_bit_cast(std::uint32_t, c); }
constexpr std::uint32_t AlphaMask = Pack({0, 0, 0, 255});
constexpr std::uint32_t OpaqueWhite = Pack({255, 255, 255, 255});

// Two pixels as eight 16-bit channels, so that products of two bytes fit.
typedef std::uint8_t Bytes8 __attribute__((vector_size(8)));
typedef std::uint16_t Lanes8 __attribute__((vector_size(16)));

[[gnu::always_inline]] inline Lanes8 Widen(const void* twoPixels)
{
    Bytes8 bytes;
    std::memcpy(&bytes, twoPixels, sizeof bytes);
    return __builtin_convertvector(bytes, Lanes8);
}

[[gnu::always_inline]] inline void Narrow(Lanes8 lanes, void* twoPixels)
{
    Bytes8 bytes = __builtin_convertvector(lanes, Bytes8);
    std::memcpy(twoPixels, &bytes, sizeof bytes);
}

// x / 255 rounded, exact for x up to 255·255.
[[gnu::always_inline]] inline Lanes8 Div255(Lanes8 x)
{
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Two source pixels over two frame pixels. The source's alpha channel is taken as 255 in the
// sum, which makes the frame's alpha a + dst_a·(1 − a).
template <bool Tinted>
[[gnu::always_inline]] inline void BlendTwo(std::uint32_t* dst, const std::uint8_t* src, Lanes8 tint)
{
    const Lanes8 colorLanes = {255, 255, 255, 0, 255, 255, 255, 0};
    const Lanes8 alphaLanes = {0, 0, 0, 255, 0, 0, 0, 255};
    Lanes8 s = Widen(src);
    if constexpr (Tinted) {
        s = Div255(s * tint);
    }
    Lanes8 a = __builtin_shufflevector(s, s, 3, 3, 3, 3, 7, 7, 7, 7);
    s = (s & colorLanes) | alphaLanes;
    Narrow(Div255(s * a + Widen(dst) * (255 - a)), dst);
}

// `src` holds `count` pixels (bytes r, g, b, a); pairs that are fully transparent are skipped.
template <bool Tinted>
void BlendSpan(std::uint32_t* dst, const std::uint8_t* src, int count, Lanes8 tint)
{
    int i = 0;
    for (; i + 2 <= count; i += 2) {
        if ((src[i * 4 + 3] | src[i * 4 + 7]) != 0) {
            BlendTwo<Tinted>(dst + i, src + i * 4, tint);
        }
    }
    if (i < count && src[i * 4 + 3] != 0) {
        std::uint8_t last[8] = {src[i * 4], src[i * 4 + 1], src[i * 4 + 2], src[i * 4 + 3]};
        std::uint32_t pair[2] = {dst[i], 0};
        BlendTwo<Tinted>(pair, last, tint);
        dst[i] = pair[0];
    }
}

// `color` in both pixels of a pair, as lanes.
Lanes8 TintLanes(std::uint32_t color);
// A texel tinted by a colour, channel by channel.
std::uint32_t Modulate(std::uint32_t texel, std::uint32_t color);
// `src` over `dst`, tinted; white leaves the source as it is.
void BlendSpan(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t tint);
// `count` pixels of one colour over `dst`; `scratch` holds at least `count` pixels.
void FillSpan(std::uint32_t* dst, int count, std::uint32_t color, std::uint32_t* scratch);

} // namespace tw::raster
