/*
 * Icons are painted in code from signed distance functions instead of being loaded from image
 * files. Small factories return shapes, and Painter turns a shape's distance at each pixel into
 * coverage, then blends a colour in or cuts alpha away. Draw lists the shapes of each icon; their
 * order matters, since later steps cover or erase earlier ones. The public functions build a
 * sprite or texture on first request and keep it in a static cache, while the painting itself is a
 * callback held by the texture.
 */
#include "src/kit/ui/Icons.h"

#include "engine/core/Vector.h"
#include "engine/gfx/Color.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace tw {
namespace {

// Pixels per icon unit at button size: a stroke of 0.1 comes out 12.8 pixels wide.
constexpr int Side = 128;

// Signed distances in icon units: the icon spans 0..1 both ways, y up.
using Shape = std::function<float(Vec2)>;

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// Positive when `b` lies counter-clockwise from `a`; Triangle uses the sign to tell the sides of
// an edge apart.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Negative inside, zero on the edge, positive outside, as for every shape here. With r = 0.3, a
// point 0.2 from the centre gives -0.1.
Shape Disc(Vec2 c, float r)
{
    return [=](Vec2 p) { return (p - c).Length() - r; };
}

Shape Ring(Vec2 c, float r, float width)
{
    return [=](Vec2 p) { return std::abs((p - c).Length() - r) - width * 0.5f; };
}

// A ring from angle `from` to `to` (degrees, counter-clockwise from +x) with round ends.
Shape Arc(Vec2 c, float r, float width, float from, float to)
{
    return [=](Vec2 p) {
        Vec2 d = p - c;
        float a = std::atan2(d.y, d.x) * math::Rad2Deg;
        // Adding 720 keeps fmod's argument positive, as fmod keeps the sign of its input. From 120
        // to 60 gives 660 mod 360 = 300 degrees, leaving a gap at the top; from 180 to 0 gives
        // 180, the lower half. Equal angles give a span of 0, not a full ring.
        float span = std::fmod(to - from + 720.0f, 360.0f);
        float rel = std::fmod(a - from + 720.0f, 360.0f);
        if (rel <= span) {
            return std::abs(d.Length() - r) - width * 0.5f;
        }
        // Outside the span the nearer end point counts, which rounds both ends with half the width
        // as radius.
        Vec2 e0 = c + Vec2{std::cos(from * math::Deg2Rad), std::sin(from * math::Deg2Rad)} * r;
        Vec2 e1 = c + Vec2{std::cos(to * math::Deg2Rad), std::sin(to * math::Deg2Rad)} * r;
        return std::min((p - e0).Length(), (p - e1).Length()) - width * 0.5f;
    };
}

// `half` is the half size with the rounding included: the core shrinks by `radius` and the final
// subtraction grows it back. The radius should not exceed the smaller half size; equal to it, the
// short sides become half circles, as on the switch's track.
Shape Box(Vec2 c, Vec2 half, float radius = 0)
{
    return [=](Vec2 p) {
        float qx = std::abs(p.x - c.x) - half.x + radius, qy = std::abs(p.y - c.y) - half.y + radius;
        // Beyond a corner both parts are positive and give the diagonal distance; beside an edge
        // only one is. Inside the core this is 0, and the min() term on the next line supplies the
        // negative depth.
        float outside = std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Shape Line(Vec2 a, Vec2 b, float width)
{
    return [=](Vec2 p) {
        Vec2 pa = p - a, ba = b - a;
        // The nearest point on the segment, as a fraction of its length. Clamping it to 0..1 makes
        // the ends round, so a line reaches half its width past `a` and `b`. The two points must
        // differ, or this divides by zero.
        float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f);
        return (pa - ba * h).Length() - width * 0.5f;
    };
}

Shape Triangle(Vec2 a, Vec2 b, Vec2 c)
{
    return [=](Vec2 p) {
        auto edge = [&](Vec2 u, Vec2 v) {
            Vec2 e = v - u, w = p - u;
            Vec2 q = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
            return q.Length();
        };
        // The distance to the nearest edge has no sign yet; the cross products below decide it.
        float d = std::min({edge(a, b), edge(b, c), edge(c, a)});
        float s1 = Cross(b - a, p - a), s2 = Cross(c - b, p - b), s3 = Cross(a - c, p - c);
        // All three signs agree only inside. Testing both directions lets the corners be given in
        // either order.
        bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
        return inside ? -d : d;
    };
}

// Paints shapes over each other into one texture; coverage is antialiased over one pixel.
// Coordinates are in units of the height: x runs 0..width/height.
class Painter {
public:
    // Starts from a transparent texture, so painting the same one again gives the same picture.
    explicit Painter(Texture& texture) : texture_(&texture) { texture_->Fill(Color::Clear()); }

    // Ordinary "over" blending with colours stored unmultiplied, hence the division by the
    // resulting alpha. Half-opaque white over half-opaque white gives 0.5 + 0.5 * 0.5 = 0.75.
    Painter& Fill(const Shape& shape, Color color = Color::White())
    {
        Each(shape, [&](Color& dst, float a) {
            float sa = color.a * a;
            float out = sa + dst.a * (1 - sa);
            // Nothing visible on either side; going on would divide by zero.
            if (out <= 0) return;
            dst = {(color.r * sa + dst.r * dst.a * (1 - sa)) / out, (color.g * sa + dst.g * dst.a * (1 - sa)) / out,
                   (color.b * sa + dst.b * dst.a * (1 - sa)) / out, out};
        });
        return *this;
    }

    // Lowers only the alpha, so what is cut out turns transparent rather than dark, and a later
    // Fill can paint into the hole.
    Painter& Erase(const Shape& shape)
    {
        Each(shape, [](Color& dst, float a) { dst.a *= 1 - a; });
        return *this;
    }

private:
    void Each(const Shape& shape, const std::function<void(Color&, float)>& apply)
    {
        const int w = texture_->width(), h = texture_->height();
        const float unit = static_cast<float>(h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Samples at the pixel's centre. Both axes are divided by the height, so discs
                // stay round on a wide texture: at 256 by 128, x runs to 2.
                Vec2 p{(x + 0.5f) / unit, (y + 0.5f) / unit};
                // The distance in pixels becomes coverage: an edge through the pixel's centre
                // gives 0.5, half a pixel inside gives 1, half a pixel outside gives 0.
                float a = std::clamp(0.5f - shape(p) * unit, 0.0f, 1.0f);
                if (a <= 0) continue;
                Color c = texture_->GetPixel(x, y);
                apply(c, a);
                texture_->SetPixel(x, y, c);
            }
        }
    }

    Texture* texture_;
};

// An icon painted when first drawn, and again should it be read after the window took it.
std::shared_ptr<Texture> PaintedIcon(int width, int height, std::function<void(Painter&)> draw)
{
    // The texture keeps `draw` and may call it again much later, so it must own what it uses; the
    // callers capture by value.
    return Texture::Painted(width, height, FilterMode::Bilinear, [draw = std::move(draw)](Texture& texture) {
        Painter p(texture);
        draw(p);
    });
}

// The box is the back of the speaker; the triangle starts inside it and widens to the right, up to
// x = 0.5, where the sound waves are centred.
void Speaker(Painter& p)
{
    p.Fill(Box({0.24f, 0.5f}, {0.09f, 0.12f}, 0.02f));
    p.Fill(Triangle({0.22f, 0.5f}, {0.50f, 0.80f}, {0.50f, 0.20f}));
}

void Phone(Painter& p)
{
    p.Fill(Box({0.5f, 0.5f}, {0.17f, 0.3f}, 0.06f));
    // The screen sits slightly above the middle, which leaves 0.11 of the body below it and 0.07
    // above.
    p.Erase(Box({0.5f, 0.52f}, {0.11f, 0.21f}, 0.02f));
}

void Draw(Painter& p, Icon icon)
{
    const float stroke = 0.1f;
    switch (icon) {
    case Icon::Play: p.Fill(Triangle({0.32f, 0.2f}, {0.32f, 0.8f}, {0.82f, 0.5f})); break;
    case Icon::Pause:
        p.Fill(Box({0.36f, 0.5f}, {0.08f, 0.28f}, 0.04f));
        p.Fill(Box({0.64f, 0.5f}, {0.08f, 0.28f}, 0.04f));
        break;
    case Icon::Home:
        p.Fill(Triangle({0.12f, 0.52f}, {0.5f, 0.86f}, {0.88f, 0.52f}));
        p.Fill(Box({0.5f, 0.36f}, {0.26f, 0.2f}, 0.02f));
        // The door runs from y = 0.16, the bottom of the walls, up to 0.38.
        p.Erase(Box({0.5f, 0.27f}, {0.07f, 0.11f}, 0.02f));
        break;
    case Icon::Replay:
        p.Fill(Arc({0.5f, 0.5f}, 0.28f, stroke, 120, 60));
        p.Fill(Triangle({0.56f, 0.90f}, {0.76f, 0.64f}, {0.50f, 0.60f}));
        break;
    case Icon::Close:
        p.Fill(Line({0.26f, 0.26f}, {0.74f, 0.74f}, 0.12f));
        p.Fill(Line({0.26f, 0.74f}, {0.74f, 0.26f}, 0.12f));
        break;
    case Icon::Gear:
        p.Fill(Disc({0.5f, 0.5f}, 0.3f));
        // Eight teeth, 45 degrees apart. They start at 0.28, inside the disc of radius 0.3, so no
        // gap shows at their roots. The hole is cut last.
        for (int i = 0; i < 8; ++i) {
            float a = i * 45.0f * math::Deg2Rad;
            Vec2 d{std::cos(a), std::sin(a)};
            p.Fill(Line(Vec2{0.5f, 0.5f} + d * 0.28f, Vec2{0.5f, 0.5f} + d * 0.38f, 0.13f));
        }
        p.Erase(Disc({0.5f, 0.5f}, 0.12f));
        break;
    case Icon::SoundOn:
        Speaker(p);
        p.Fill(Arc({0.5f, 0.5f}, 0.14f, 0.07f, -50, 50));
        p.Fill(Arc({0.5f, 0.5f}, 0.28f, 0.07f, -50, 50));
        break;
    case Icon::SoundOff:
        Speaker(p);
        p.Fill(Line({0.62f, 0.38f}, {0.86f, 0.62f}, 0.08f));
        p.Fill(Line({0.62f, 0.62f}, {0.86f, 0.38f}, 0.08f));
        break;
    case Icon::VibrationOn:
        Phone(p);
        // The sign mirrors the bars: the inner pair lands at x = 0.23 and 0.77.
        for (float side : {-1.0f, 1.0f}) {
            p.Fill(Line({0.5f + side * 0.27f, 0.36f}, {0.5f + side * 0.27f, 0.64f}, 0.06f));
            p.Fill(Line({0.5f + side * 0.37f, 0.42f}, {0.5f + side * 0.37f, 0.58f}, 0.06f));
        }
        break;
    case Icon::VibrationOff:
        Phone(p);
        p.Fill(Line({0.2f, 0.16f}, {0.8f, 0.84f}, 0.08f));
        break;
    case Icon::Coin: {
        Color rim = Color::FromBytes(0xE0, 0x8E, 0x0B), face = Color::FromBytes(0xFF, 0xC8, 0x2E);
        p.Fill(Disc({0.5f, 0.5f}, 0.44f), rim);
        // The face is 0.04 smaller and 0.04 higher than the rim, so both meet at the top (0.94)
        // and the rim shows 0.08 thick at the bottom.
        p.Fill(Disc({0.5f, 0.54f}, 0.40f), face);
        p.Fill(Ring({0.5f, 0.54f}, 0.29f, 0.05f), rim);
        p.Fill(Box({0.5f, 0.54f}, {0.05f, 0.16f}, 0.03f), rim);
        break;
    }
    case Icon::Puzzle:
        p.Fill(Box({0.46f, 0.44f}, {0.28f, 0.28f}, 0.05f));
        p.Fill(Disc({0.46f, 0.78f}, 0.11f));
        p.Fill(Disc({0.80f, 0.44f}, 0.11f));
        // The socket is cut at x = 0.18, exactly the body's left edge, while the two knobs stick
        // out at the top and right.
        p.Erase(Disc({0.18f, 0.44f}, 0.1f));
        break;
    case Icon::Calendar:
        p.Fill(Box({0.5f, 0.46f}, {0.34f, 0.32f}, 0.06f));
        p.Erase(Box({0.5f, 0.40f}, {0.27f, 0.19f}, 0.02f));
        p.Fill(Line({0.34f, 0.76f}, {0.34f, 0.88f}, 0.08f));
        p.Fill(Line({0.66f, 0.76f}, {0.66f, 0.88f}, 0.08f));
        // Painted after the page was cut out, or the cut would remove it.
        p.Fill(Box({0.5f, 0.40f}, {0.09f, 0.09f}, 0.02f));
        break;
    case Icon::Wheel:
        p.Fill(Ring({0.5f, 0.52f}, 0.32f, 0.08f));
        for (int i = 0; i < 6; ++i) {
            // Spokes at 30, 90, 150 degrees and so on, so one points straight up at the marker.
            float a = (i * 60.0f + 30.0f) * math::Deg2Rad;
            p.Fill(Line({0.5f, 0.52f}, Vec2{0.5f, 0.52f} + Vec2{std::cos(a), std::sin(a)} * 0.3f, 0.05f));
        }
        p.Fill(Disc({0.5f, 0.52f}, 0.08f));
        p.Fill(Triangle({0.42f, 0.98f}, {0.58f, 0.98f}, {0.5f, 0.80f}));
        break;
    case Icon::Skin:
        // A palette with paint wells.
        p.Fill(Disc({0.5f, 0.5f}, 0.38f));
        p.Erase(Disc({0.66f, 0.34f}, 0.09f));
        for (Vec2 c : {Vec2{0.34f, 0.58f}, Vec2{0.5f, 0.72f}, Vec2{0.68f, 0.62f}}) {
            p.Erase(Disc(c, 0.07f));
        }
        break;
    case Icon::Task:
        p.Fill(Box({0.5f, 0.46f}, {0.3f, 0.38f}, 0.06f));
        p.Erase(Box({0.5f, 0.44f}, {0.22f, 0.3f}, 0.02f));
        p.Fill(Box({0.5f, 0.84f}, {0.12f, 0.06f}, 0.03f));
        p.Fill(Line({0.36f, 0.56f}, {0.64f, 0.56f}, 0.06f));
        p.Fill(Line({0.36f, 0.42f}, {0.64f, 0.42f}, 0.06f));
        p.Fill(Line({0.36f, 0.28f}, {0.54f, 0.28f}, 0.06f));
        break;
    case Icon::Search:
        p.Fill(Ring({0.44f, 0.56f}, 0.22f, stroke));
        p.Fill(Line({0.6f, 0.4f}, {0.82f, 0.18f}, 0.13f));
        break;
    case Icon::Swap:
        p.Fill(Line({0.2f, 0.64f}, {0.68f, 0.64f}, stroke));
        p.Fill(Triangle({0.64f, 0.80f}, {0.86f, 0.64f}, {0.64f, 0.48f}));
        p.Fill(Line({0.32f, 0.36f}, {0.8f, 0.36f}, stroke));
        p.Fill(Triangle({0.36f, 0.52f}, {0.14f, 0.36f}, {0.36f, 0.20f}));
        break;
    case Icon::Magnet: {
        // A red horseshoe with silver tips, in its own colours like the coin.
        Color red = Color::FromBytes(0xE8, 0x4A, 0x4A), tip = Color::FromBytes(0xE6, 0xEA, 0xF0);
        // The arc's ends lie at x = 0.26 and 0.74, and its width of 0.16 is twice the legs' half
        // width, so the legs continue it without a step.
        p.Fill(Arc({0.5f, 0.46f}, 0.24f, 0.16f, 180, 0), red);
        p.Fill(Box({0.26f, 0.6f}, {0.08f, 0.14f}), red);
        p.Fill(Box({0.74f, 0.6f}, {0.08f, 0.14f}), red);
        p.Fill(Box({0.26f, 0.8f}, {0.08f, 0.07f}, 0.01f), tip);
        p.Fill(Box({0.74f, 0.8f}, {0.08f, 0.07f}, 0.01f), tip);
        break;
    }
    case Icon::Advert:
        p.Fill(Box({0.5f, 0.5f}, {0.38f, 0.28f}, 0.08f));
        p.Erase(Triangle({0.42f, 0.34f}, {0.42f, 0.66f}, {0.66f, 0.5f}));
        break;
    case Icon::Lock:
        // The body, painted next, covers the lower part of this ring and leaves the shackle.
        p.Fill(Ring({0.5f, 0.6f}, 0.17f, 0.08f));
        p.Fill(Box({0.5f, 0.36f}, {0.26f, 0.2f}, 0.05f));
        p.Erase(Disc({0.5f, 0.38f}, 0.05f));
        break;
    case Icon::Star: {
        Vec2 c{0.5f, 0.48f};
        // Corners are 36 degrees apart, starting at the top: even numbers are the points, odd ones
        // the notches between them. For i = 0, the notch i - 1 lies at 54 degrees.
        auto point = [&](int i, float r) {
            float a = (90.0f + i * 36.0f) * math::Deg2Rad;
            return c + Vec2{std::cos(a), std::sin(a)} * r;
        };
        for (int i = 0; i < 10; i += 2) {
            p.Fill(Triangle(point(i, 0.42f), point(i + 1, 0.17f), point(i - 1, 0.17f)));
        }
        // The five triangles leave the middle open; a disc of 0.18 covers it because the notches
        // lie at 0.17.
        p.Fill(Disc(c, 0.18f));
        break;
    }
    case Icon::Check:
        p.Fill(Line({0.22f, 0.5f}, {0.42f, 0.3f}, 0.13f));
        p.Fill(Line({0.42f, 0.3f}, {0.8f, 0.72f}, 0.13f));
        break;
    case Icon::Hand: {
        // The fingertip is at (0.42, 0.92); a dark outline keeps it readable on light and dark.
        const Shape parts[] = {
            Box({0.42f, 0.70f}, {0.085f, 0.22f}, 0.085f), // index finger
            Box({0.54f, 0.36f}, {0.23f, 0.22f}, 0.10f),   // palm
            Disc({0.58f, 0.55f}, 0.075f),
            Disc({0.70f, 0.52f}, 0.07f),
            Disc({0.79f, 0.46f}, 0.06f),
            Line({0.34f, 0.40f}, {0.20f, 0.56f}, 0.13f), // thumb
        };
        // Subtracting 0.035 from the distance grows each part by that much. All outlines are
        // painted before any fill, so the parts merge into one hand with no dark lines where they
        // meet.
        for (const Shape& part : parts) {
            p.Fill([part](Vec2 q) { return part(q) - 0.035f; }, Color::FromBytes(0x2F, 0x3B, 0x4A));
        }
        for (const Shape& part : parts) {
            p.Fill(part, Color::FromBytes(0xFF, 0xF4, 0xE6));
        }
        p.Fill(Line({0.37f, 0.84f}, {0.47f, 0.84f}, 0.03f), Color::FromBytes(0xE8, 0xC9, 0xB0));
        break;
    }
    case Icon::Ticket:
        p.Fill(Box({0.5f, 0.5f}, {0.4f, 0.25f}, 0.05f));
        // Notches on both sides and a torn-off line.
        p.Erase(Disc({0.1f, 0.5f}, 0.08f));
        p.Erase(Disc({0.9f, 0.5f}, 0.08f));
        for (float y : {0.33f, 0.45f, 0.57f, 0.69f}) {
            p.Erase(Box({0.66f, y}, {0.015f, 0.035f}));
        }
        p.Erase(Triangle({0.32f, 0.62f}, {0.28f, 0.40f}, {0.50f, 0.50f}));
        break;
    case Icon::Rays:
        for (int i = 0; i < 12; ++i) {
            // `w` is half a ray's angle: each ray is 14 degrees wide with a gap of 16 to the next.
            float a = i * 30.0f * math::Deg2Rad, w = 7.0f * math::Deg2Rad;
            Vec2 c{0.5f, 0.5f};
            p.Fill(Triangle(c, c + Vec2{std::cos(a - w), std::sin(a - w)} * 0.5f,
                            c + Vec2{std::cos(a + w), std::sin(a + w)} * 0.5f),
                   Color{1, 1, 1, 0.55f});
        }
        // The two translucent discs overlap, so the glow gets denser towards the centre.
        p.Fill(Disc({0.5f, 0.5f}, 0.2f), Color{1, 1, 1, 0.5f});
        p.Fill(Disc({0.5f, 0.5f}, 0.12f), Color{1, 1, 1, 0.5f});
        break;
    }
}

std::shared_ptr<Sprite> Paint(Icon icon)
{
    // The rays are drawn large behind a reward; the rest stay button-sized.
    const int pixels = icon == Icon::Rays ? 2 * Side : Side;
    return Sprite::Create(PaintedIcon(pixels, pixels, [icon](Painter& p) { Draw(p, icon); }), 0.5f, 0.5f, 100, "icon");
}

// The texture is twice as wide as high, so x runs 0..2: the track spans 0.08 to 1.92 and the knob
// sits at 1.5 for on, 0.5 for off.
std::shared_ptr<Sprite> PaintSwitch(bool on)
{
    auto texture = PaintedIcon(2 * Side, Side, [on](Painter& p) {
        Color track = on ? Color::FromBytes(0x43, 0xC0, 0x5A) : Color::FromBytes(0xB8, 0xBF, 0xC9);
        p.Fill(Box({1.0f, 0.5f}, {0.92f, 0.4f}, 0.4f), track);
        float knob = on ? 1.5f : 0.5f;
        // The knob's shadow, 0.04 lower and painted first, so that only a thin crescent shows
        // beneath the knob.
        p.Fill(Disc({knob, 0.46f}, 0.33f), Color{0, 0, 0, 0.18f});
        p.Fill(Disc({knob, 0.5f}, 0.33f), Color::White());
    });
    return Sprite::Create(std::move(texture), 0.5f, 0.5f, 100, "icon");
}

} // namespace

// Both looks are painted at most once and shared by all callers, so a change to a returned sprite
// would show on every switch.
std::shared_ptr<Sprite> Icons::Switch(bool on)
{
    static std::shared_ptr<Sprite> looks[2];
    auto& slot = looks[on ? 1 : 0];
    if (!slot) {
        slot = PaintSwitch(on);
    }
    return slot;
}

std::shared_ptr<Texture> Icons::PatternTile()
{
    static std::shared_ptr<Texture> tile;
    if (tile) {
        return tile;
    }
    // Two screw heads per tile, the second half a tile over, so that the repeat reads as a
    // staggered field rather than a grid.
    tile = PaintedIcon(Side, Side, [](Painter& p) {
        // Each head reaches about 0.15 from its centre and stays 0.1 clear of the tile's border,
        // so nothing is cut where tiles meet.
        for (Vec2 c : {Vec2{0.25f, 0.25f}, Vec2{0.75f, 0.75f}}) {
            p.Fill(Ring(c, 0.13f, 0.035f));
            p.Fill(Line(c - Vec2{0.07f, 0}, c + Vec2{0.07f, 0}, 0.03f));
            p.Fill(Line(c - Vec2{0, 0.07f}, c + Vec2{0, 0.07f}, 0.03f));
        }
    });
    return tile;
}

std::shared_ptr<Sprite> Icons::Get(Icon icon)
{
    static std::map<Icon, std::shared_ptr<Sprite>> cache;
    // The first request inserts an empty entry, which is then filled through the reference; later
    // requests return the same sprite.
    auto& slot = cache[icon];
    if (!slot) {
        slot = Paint(icon);
    }
    return slot;
}

} // namespace tw
