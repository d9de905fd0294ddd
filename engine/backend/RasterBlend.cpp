/*
 * Tints and blends runs of pixels through the header's two-pixel kernels; a translucent fill
 * becomes a run of one colour in scratch and takes the same path.
 */
#include "engine/backend/RasterBlend.h"

#include <algorithm>

namespace tw::raster {

Lanes8 TintLanes(std::uint32_t color)
{
    const std::uint32_t two[2] = {color, color};
    return Widen(two);
}

std::uint32_t Modulate(std::uint32_t texel, std::uint32_t color)
{
    // The second pixel is padding and is dropped. A channel of 200 tinted by 128 gives 25600 /
    // 255, so 100.
    const std::uint32_t a[2] = {texel, 0}, b[2] = {color, 0};
    std::uint32_t out[2];
    Narrow(Div255(Widen(a) * Widen(b)), out);
    return out[0];
}

void BlendSpan(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t tint)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(src);
    if (tint == OpaqueWhite) {
        BlendSpan<false>(dst, bytes, count, Lanes8{});
    } else {
        BlendSpan<true>(dst, bytes, count, TintLanes(tint));
    }
}

void FillSpan(std::uint32_t* dst, int count, std::uint32_t color, std::uint32_t* scratch)
{
    // An opaque colour hides what is beneath, so plain writing gives the blend's result.
    if ((color & AlphaMask) == AlphaMask) {
        std::fill(dst, dst + count, color);
        return;
    }
    std::fill(scratch, scratch + count, color);
    BlendSpan(dst, scratch, count, OpaqueWhite);
}

} // namespace tw::raster
