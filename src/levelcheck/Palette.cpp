/*
 * Measures how far apart two colours look, to normal sight and under three simulated kinds of
 * colour blindness, and lists the pairs that are too close. A colour goes from sRGB to linear
 * light, through a simulation matrix if the vision has one, then to CIELAB, where Ciede2000 gives
 * the distance. Nothing is kept between calls.
 */
#include "src/levelcheck/Palette.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tw::levels {
namespace {

// Undoes the sRGB curve for a channel in 0..1; 0.5 becomes about 0.214. The matrices below need
// linear light.
double Linear(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Machado, Oliveira and Fernandes (2009), severity 1, applied to linear RGB.
using Matrix = std::array<std::array<double, 3>, 3>;
// Null means no simulation, which ToLab takes as leaving the colour alone. Each row sums to 1
// within rounding, so greys and white stay as they are.
const Matrix* Simulation(Vision vision)
{
    static constexpr Matrix protan{{{0.152286, 1.052583, -0.204868},
                                    {0.114503, 0.786281, 0.099216},
                                    {-0.003882, -0.048116, 1.051998}}};
    static constexpr Matrix deutan{{{0.367322, 0.860646, -0.227968},
                                    {0.280085, 0.672501, 0.047413},
                                    {-0.011820, 0.042940, 0.968881}}};
    static constexpr Matrix tritan{{{1.255528, -0.076749, -0.178779},
                                    {-0.078411, 0.930809, 0.147602},
                                    {0.004733, 0.691367, 0.303900}}};
    switch (vision) {
    case Vision::Protanopia: return &protan;
    case Vision::Deuteranopia: return &deutan;
    case Vision::Tritanopia: return &tritan;
    case Vision::Normal: break;
    }
    return nullptr;
}

Lab ToLab(const Color& colour, Vision vision)
{
    std::array<double, 3> rgb{Linear(colour.r), Linear(colour.g), Linear(colour.b)};
    if (const Matrix* m = Simulation(vision)) {
        std::array<double, 3> seen{};
        for (int i = 0; i < 3; ++i) {
            // Negative factors can push a channel out of range: pure blue under protanopia gives
            // red -0.204868, which becomes 0. Results go to `seen` because each row still needs
            // the unchanged rgb.
            seen[i] = std::clamp((*m)[i][0] * rgb[0] + (*m)[i][1] * rgb[1] + (*m)[i][2] * rgb[2], 0.0, 1.0);
        }
        rgb = seen;
    }
    // Dividing by the D65 white point brings white to 1, 1, 1, hence L 100 with a and b at 0.
    const double x = (0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2]) / 0.95047;
    const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double z = (0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2]) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// atan2 gives -180..180; hues here must lie in 0..360, so -90 becomes 270.
double Degrees(double y, double x)
{
    double d = std::atan2(y, x) * 180.0 / std::numbers::pi;
    return d < 0 ? d + 360.0 : d;
}

} // namespace

double Ciede2000(const Lab& p, const Lab& q)
{
    const double c1 = std::hypot(p.a, p.b);
    const double c2 = std::hypot(q.a, q.b);
    const double cMean7 = std::pow((c1 + c2) / 2.0, 7.0);
    // Stretches the a axis for dull colours: g is 0.5 at zero chroma and nears 0 for vivid ones.
    // The 25^7 term also keeps the divisor above zero.
    const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + g) * p.a;
    const double a2 = (1.0 + g) * q.a;
    const double c1p = std::hypot(a1, p.b);
    const double c2p = std::hypot(a2, q.b);
    const double h1 = Degrees(p.b, a1);
    const double h2 = Degrees(q.b, a2);
    const bool grey = c1p * c2p == 0.0;

    // Takes the short way round the circle: hues 350 and 10 differ by -340, which becomes 20. With
    // a grey there is no hue to compare, so the difference is 0.
    double dh = grey ? 0.0 : h2 - h1;
    if (dh > 180.0) {
        dh -= 360.0;
    } else if (dh < -180.0) {
        dh += 360.0;
    }
    const double dL = q.l - p.l;
    const double dC = c2p - c1p;
    const double dH = 2.0 * std::sqrt(c1p * c2p) * std::sin(Radians(dh / 2.0));

    const double lMean = (p.l + q.l) / 2.0;
    const double cMean = (c1p + c2p) / 2.0;
    // For a grey, atan2(0, 0) gives hue 0, so the sum is simply the other colour's hue. Otherwise
    // the mean must lie on the short arc: 350 and 10 give (360 - 360) / 2 = 0, not 180.
    double hMean = h1 + h2;
    if (!grey) {
        if (std::abs(h1 - h2) <= 180.0) {
            hMean = (h1 + h2) / 2.0;
        } else {
            hMean = (h1 + h2 < 360.0) ? (h1 + h2 + 360.0) / 2.0 : (h1 + h2 - 360.0) / 2.0;
        }
    }
    const double t = 1.0 - 0.17 * std::cos(Radians(hMean - 30.0)) + 0.24 * std::cos(Radians(2.0 * hMean)) +
                     0.32 * std::cos(Radians(3.0 * hMean + 6.0)) - 0.20 * std::cos(Radians(4.0 * hMean - 63.0));
    // Peaks at hue 275, so the rotation term rT matters mainly among blues.
    const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
    const double cMeanP7 = std::pow(cMean, 7.0);
    const double rC = 2.0 * std::sqrt(cMeanP7 / (cMeanP7 + std::pow(25.0, 7.0)));
    const double sL = 1.0 + 0.015 * std::pow(lMean - 50.0, 2.0) / std::sqrt(20.0 + std::pow(lMean - 50.0, 2.0));
    const double sC = 1.0 + 0.045 * cMean;
    const double sH = 1.0 + 0.015 * cMean * t;
    const double rT = -std::sin(Radians(2.0 * dTheta)) * rC;
    const double l = dL / sL;
    const double c = dC / sC;
    const double h = dH / sH;
    return std::sqrt(l * l + c * c + h * h + rT * c * h);
}

const char* VisionName(Vision vision)
{
    switch (vision) {
    case Vision::Normal: return "normal vision";
    case Vision::Protanopia: return "protanopia";
    case Vision::Deuteranopia: return "deuteranopia";
    case Vision::Tritanopia: return "tritanopia";
    }
    return "?";
}

double Distance(const Color& a, const Color& b, Vision vision)
{
    return Ciede2000(ToLab(a, vision), ToLab(b, vision));
}

// Names must match exactly, case included. kPalette is searched first and wins if both tables hold
// the name.
std::optional<PaletteColor> FindPaletteColor(std::string_view name)
{
    for (const PaletteColor& colour : kPalette) {
        if (name == colour.name) {
            return colour;
        }
    }
    for (const PictureColor& colour : kPictureColours) {
        if (name == colour.name) {
            return PaletteColor{colour.name, colour.html};
        }
    }
    return std::nullopt;
}

// Compares each pair once, in list order. Text that doesn't parse as a colour is skipped without a
// report.
std::vector<TooAlike> FindTooAlike(const std::vector<std::string>& colours)
{
    std::vector<TooAlike> found;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        for (std::size_t j = i + 1; j < colours.size(); ++j) {
            auto a = ParseHtmlColor(colours[i]);
            auto b = ParseHtmlColor(colours[j]);
            if (!a || !b) {
                continue;
            }
            for (Vision vision : kVisions) {
                const double limit = vision == Vision::Normal ? kMinDistance : kMinCvdDistance;
                const double d = Distance(*a, *b, vision);
                if (d < limit) {
                    found.push_back({colours[i], colours[j], vision, d});
                    // Leaves only the loop over visions, so a pair is listed at most once, with
                    // the first vision in kVisions that falls below its limit.
                    break;
                }
            }
        }
    }
    return found;
}

} // namespace tw::levels
