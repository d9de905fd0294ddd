/*
 * Turns a colour into one of twelve symbol indices and draws that symbol as a sprite the first
 * time it is asked for. Each shape is a distance function, negative inside and positive outside,
 * which Paint samples per pixel and converts to coverage. The finished sprites sit in static
 * caches, one for screws and one for rims, and are shared by their callers.
 */
#include "src/board/ColourSymbols.h"

#include "engine/gfx/Color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace tw {
namespace {

// The screw palette in the order levels bring its colours in.
constexpr std::array<const char*, ColourSymbols::Count> Palette = {
    "#D55E00", "#56B4E9", "#F0E442", "#009E73", "#CC79A7", "#1C1C1C",
    "#F4F4F4", "#E69F00", "#0072B2", "#7A4419", "#6E6E6E", "#2B2D8C",
};

// The pictures' true red never shares a board with vermillion, so it wears vermillion's symbol.
constexpr std::array<std::pair<const char*, int>, 1> PictureColours = {{{"#F04440", 0}}};

struct P {
    float x, y;
};

float Length(P p) { return std::hypot(p.x, p.y); }

// The arguments w and h are half extents. Outside, the result is the length of the positive
// excess; inside, it is the larger, negative excess. With both at 0.42, the point (0.5, 0) gives
// 0.08 and the centre gives -0.42.
float Box(P p, float w, float h)
{
    float dx = std::abs(p.x) - w, dy = std::abs(p.y) - h;
    return Length({std::max(dx, 0.0f), std::max(dy, 0.0f)}) + std::min(std::max(dx, dy), 0.0f);
}

// An equilateral triangle pointing up, of circumradius r, centred on its centroid.
float Triangle(P p, float r)
{
    const float k = std::sqrt(3.0f);
    // Half an edge: the full edge of a triangle with circumradius r is r times the root of 3.
    float side = r * k * 0.5f;
    p.x = std::abs(p.x) - side;
    p.y = p.y + r * 0.5f;
    // Points beyond the mirror line are folded over, so that a single edge is left to measure
    // against. The centroid itself ends up at -r / 2, the inradius.
    if (p.x + k * p.y > 0) {
        p = {(p.x - k * p.y) * 0.5f, (-k * p.x - p.y) * 0.5f};
    }
    p.x -= std::clamp(p.x, -2 * side, 0.0f);
    return -Length(p) * (p.y < 0 ? -1.0f : 1.0f);
}

// A five-pointed star, outer radius r, inner radius r * inner.
float Star(P p, float r, float inner)
{
    const float pi = 3.14159265f;
    float angle = std::atan2(p.x, p.y);
    float sector = 2 * pi / 5;
    // atan2 goes down to -pi, and fmod keeps the sign of its input, so a full turn is added first.
    // The result lies within half a sector of zero, which lets one edge stand for all ten.
    float a = std::fmod(angle + 2 * pi, sector) - sector * 0.5f;
    float d = Length(p);
    P q{d * std::sin(std::abs(a)), d * std::cos(a)};
    // The edge from the tip (0, r) to the notch at half a sector.
    P tip{0, r};
    P notch{r * inner * std::sin(sector * 0.5f), r * inner * std::cos(sector * 0.5f)};
    P e{notch.x - tip.x, notch.y - tip.y};
    P w{q.x - tip.x, q.y - tip.y};
    // The nearest point is held on the edge segment, so beyond its ends the distance is to the tip
    // or the notch.
    float t = std::clamp((w.x * e.x + w.y * e.y) / (e.x * e.x + e.y * e.y), 0.0f, 1.0f);
    float dist = Length({w.x - e.x * t, w.y - e.y * t});
    // The cross product tells the side of the edge; the star's centre gives a negative value, so
    // inside comes out negative.
    float side = e.x * w.y - e.y * w.x;
    return side > 0 ? dist : -dist;
}

// A diamond with half-diagonals w across and h up (near enough to a distance for an edge).
float Rhombus(P p, float w, float h)
{
    return (std::abs(p.x) * h + std::abs(p.y) * w - w * h) / std::hypot(w, h);
}

P Turn45(P p)
{
    const float c = std::sqrt(0.5f);
    return {(p.x + p.y) * c, (p.y - p.x) * c};
}

// Signed distance to symbol `index` in units where the symbol spans about [-0.62, 0.62].
float Shape(int index, P p)
{
    switch (index) {
    case 0: return Triangle({p.x, p.y + 0.06f}, 0.66f);
    case 1: return Length(p) - 0.5f;
    case 2: return Box(p, 0.42f, 0.42f);
    case 3: return Rhombus(p, 0.44f, 0.68f);
    case 4: return Star({p.x, p.y + 0.04f}, 0.7f, 0.5f);
    // Taking abs of a distance turns an outline into a band: here a ring from radius 0.31 to 0.57.
    case 5: return std::abs(Length(p) - 0.44f) - 0.13f;
    case 6: return Triangle({p.x, -p.y + 0.06f}, 0.66f);
    // The max with a negated distance cuts the second disc out of the first, leaving a crescent.
    case 7: return std::max(Length(p) - 0.6f, -(Length({p.x - 0.34f, p.y - 0.2f}) - 0.42f));
    case 8: return std::abs(Box(p, 0.4f, 0.4f)) - 0.12f;
    case 9: return Box(p, 0.6f, 0.17f);
    case 10: return std::min(Length({p.x, p.y - 0.32f}), Length({p.x, p.y + 0.32f})) - 0.23f;
    default: {
        P q = Turn45(p);
        // The min joins two crossed bars; measured in the turned frame, they lie along the
        // diagonals.
        return std::min(Box(q, 0.62f, 0.13f), Box(q, 0.13f, 0.62f));
    }
    }
}

// Coverage is 0.5 on the edge itself and runs from 1 to 0 across a band aa wide, which smooths the
// outline.
float Cover(float d, float aa) { return std::clamp(0.5f - d / aa, 0.0f, 1.0f); }

// White fill inside a dark edge of `edge` units, on a dark disc of radius `disc` and opacity
// `discAlpha`.
std::shared_ptr<Sprite> Paint(int index, int size, float worldSize, float scale, float edge, float disc,
                              float discAlpha)
{
    auto texture = std::make_shared<Texture>(size, size, FilterMode::Bilinear);
    // The sprite spans -1 to 1, so this is the width of one pixel: about 0.021 at size 96.
    const float aa = 2.0f / static_cast<float>(size);
    const Color dark{0.08f, 0.08f, 0.1f, 1};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            P p{(static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2 - 1,
                (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2 - 1};
            // Dividing the point shrinks the symbol, and multiplying the result brings the
            // distance back to sprite units. Without that, the smoothing band and the edge would
            // change width with scale.
            float d = Shape(index, {p.x / scale, p.y / scale}) * scale;
            float fill = Cover(d, aa);
            float outline = Cover(d - edge, aa);
            outline = std::max(outline, Cover(Length(p) - disc, aa) * discAlpha);
            float alpha = std::max(fill, outline);
            // White is the fill's share of the total opacity, so half-covered border pixels keep
            // the right tint. The test avoids dividing by zero where nothing is drawn.
            float white = alpha > 0 ? fill / alpha : 0;
            texture->SetPixel(x, y, {dark.r + (1 - dark.r) * white, dark.g + (1 - dark.g) * white,
                                     dark.b + (1 - dark.b) * white, alpha});
        }
    }
    texture->Apply();
    // The last argument is pixels per world unit: 96 / 0.96 = 100 for a screw.
    return Sprite::Create(texture, 0.5f, 0.5f, static_cast<float>(size) / worldSize);
}

template <typename Make>
std::shared_ptr<Sprite> Cached(std::array<std::shared_ptr<Sprite>, ColourSymbols::Count>& cache, int index, Make make)
{
    // The -1 that IndexOf gives for unreadable text becomes symbol 0 here, so a caller that wants
    // no symbol must test for it first.
    index = std::clamp(index, 0, ColourSymbols::Count - 1);
    auto& slot = cache[static_cast<std::size_t>(index)];
    if (!slot) {
        slot = make(index);
    }
    return slot;
}

} // namespace

int ColourSymbols::IndexOf(std::string_view htmlColor)
{
    auto colour = ParseHtmlColor(std::string(htmlColor));
    if (!colour) {
        return -1;
    }
    // An exact picture colour is settled before the nearest-colour search gets a say.
    for (const auto& [html, symbol] : PictureColours) {
        if (*ParseHtmlColor(html) == *colour) {
            return symbol;
        }
    }
    int best = 0;
    float bestDistance = 1e9f;
    for (int i = 0; i < Count; ++i) {
        Color c = *ParseHtmlColor(Palette[static_cast<std::size_t>(i)]);
        float d = (c.r - colour->r) * (c.r - colour->r) + (c.g - colour->g) * (c.g - colour->g) +
                  (c.b - colour->b) * (c.b - colour->b);
        // Strictly less, so on a tie the earlier palette entry wins. A palette colour itself is
        // found at distance 0.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

std::shared_ptr<Sprite> ColourSymbols::Screw(int index)
{
    static std::array<std::shared_ptr<Sprite>, Count> cache;
    return Cached(cache, index, [](int i) { return Paint(i, 96, ScrewSize, 0.8f, 0.1f, 0.97f, 0.7f); });
}

std::shared_ptr<Sprite> ColourSymbols::Rim(int index)
{
    static std::array<std::shared_ptr<Sprite>, Count> cache;
    return Cached(cache, index, [](int i) { return Paint(i, 64, RimSize, 0.7f, 0.08f, 0.98f, 0.92f); });
}

} // namespace tw
