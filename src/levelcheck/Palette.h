#pragma once

#include "engine/gfx/Color.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw::levels {

struct PaletteColor {
    const char* name;
    const char* html;
};

// Screw colours in the order levels introduce them: the Okabe-Ito set first, then four more
// picked to stay apart under colour-blindness too. None is one of the texts the board rewrites.
inline constexpr std::array<PaletteColor, 12> kPalette{{
    {"vermillion", "#D55E00"},
    {"sky", "#56B4E9"},
    {"yellow", "#F0E442"},
    {"green", "#009E73"},
    {"pink", "#CC79A7"},
    {"black", "#1C1C1C"},
    {"white", "#F4F4F4"},
    {"orange", "#E69F00"},
    {"blue", "#0072B2"},
    {"brown", "#7A4419"},
    {"grey", "#6E6E6E"},
    {"navy", "#2B2D8C"},
}};

// A colour only the pictures name, and the palette colour it stands in for there: vermillion
// reads orange in a picture, and a true red sits too close to it (and to brown, for a
// protanope) to join the palette, so a picture takes one or the other, never both.
struct PictureColor {
    const char* name;
    const char* html;
    const char* insteadOf;
};
inline constexpr std::array<PictureColor, 1> kPictureColours{{
    {"red", "#F04440", "vermillion"},
}};

// Two colours of one layer must be at least this far apart (CIEDE2000) as seen with normal
// vision, and at least kMinCvdDistance apart under each simulated full dichromacy.
inline constexpr double kMinDistance = 20.0;
inline constexpr double kMinCvdDistance = 10.0;

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Vision, 4> kVisions{Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                                Vision::Tritanopia};
const char* VisionName(Vision vision);

struct Lab {
    double l, a, b;
};
double Ciede2000(const Lab& p, const Lab& q);

// CIEDE2000 distance of two colours as a viewer with the given vision sees them.
double Distance(const Color& a, const Color& b, Vision vision);

// The palette entry or picture colour by name, or nothing.
std::optional<PaletteColor> FindPaletteColor(std::string_view name);

struct TooAlike {
    std::string first;
    std::string second;
    Vision vision;
    double distance;
};

// Every pair of the given colour texts that is closer than the thresholds (texts that are
// not colours are skipped; the parser's check is reported elsewhere).
std::vector<TooAlike> FindTooAlike(const std::vector<std::string>& colours);

} // namespace tw::levels
