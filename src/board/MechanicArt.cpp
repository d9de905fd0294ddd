/*
 * Paints the pictures of ice, cover, chain and padlock in code and shows them as sprites on top of
 * a screw. Each picture is a function from a point (u, v) to a colour, built from distances to
 * simple shapes and kept under a name by Cached. MechanicView::On gives a piece its single view
 * and builds the parts, all switched off; Show then matches them to a cell. The Anim methods play
 * a change on those same parts, which Rest brings back to normal scale and rotation for the next
 * use.
 */
#include "src/board/MechanicArt.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "src/board/ColourSymbols.h"
#include "src/board/PaintKit.h"

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace tw {

using namespace PaintKit;

namespace {

// A light shape with a dark outline, from the distance `d` to its centre line and its half width.
Color Outlined(float d, float halfWidth, float outline, float aa, float fill = 1.0f)
{
    // With halfWidth 0.09 and outline 0.07 the fill reaches 0.09 from the centre line and the dark
    // rim runs on to 0.16, which also sets the alpha.
    float inner = Disc(d, halfWidth, aa);
    float outer = Disc(d, halfWidth + outline, aa);
    return Lerp(Grey(0.12f, outer), Grey(fill, 1), inner).WithAlpha(outer);
}

// Seven strokes (top, upper right, lower right, bottom, lower left, upper left, middle) in a
// box 0.7 wide and 1.2 high; each digit lists the strokes it lights.
constexpr std::array<std::array<float, 4>, 7> Strokes = {{
    {-0.32f, 0.6f, 0.32f, 0.6f},
    {0.32f, 0.6f, 0.32f, 0.0f},
    {0.32f, 0.0f, 0.32f, -0.6f},
    {-0.32f, -0.6f, 0.32f, -0.6f},
    {-0.32f, 0.0f, -0.32f, -0.6f},
    {-0.32f, 0.6f, -0.32f, 0.0f},
    {-0.32f, 0.0f, 0.32f, 0.0f},
}};
// The characters are indices into Strokes: "12" draws a 1 from the two right strokes. Their order
// has no effect, since DigitDistance takes the nearest stroke.
constexpr std::array<const char*, 10> DigitStrokes = {"012345", "12",     "01643", "01623",   "5612",
                                                      "05623",  "056432", "012",   "0123456", "012356"};

float DigitDistance(int n, float u, float v)
{
    float best = 10;
    for (const char* s = DigitStrokes[static_cast<std::size_t>(n)]; *s; ++s) {
        const auto& k = Strokes[static_cast<std::size_t>(*s - '0')];
        best = std::min(best, SegmentDistance(u, v, k[0], k[1], k[2], k[3]));
    }
    return best;
}

} // namespace

std::shared_ptr<Sprite> MechanicArt::Ice()
{
    return Cached("mech_ice", [] {
        return Paint(128, 1.7f, [](float u, float v, float aa) {
            float d = std::hypot(u, v);
            float cover = Disc(d, 0.96f, aa);
            float rim = cover * (1 - Disc(d, 0.84f, aa));
            // Two streaks of light across the top-left, and facets that catch it.
            float streak = std::max(Disc(SegmentDistance(u, v, -0.62f, 0.12f, -0.12f, 0.62f), 0.06f, aa),
                                    Disc(SegmentDistance(u, v, -0.40f, -0.12f, 0.10f, 0.38f), 0.035f, aa));
            // Six waves around the circle lighten and darken red and green by at most 0.08, fading
            // in from the centre, while blue stays at 1.
            float facet = 0.08f * std::sin(std::atan2(v, u) * 6) * Smooth(0.2f, 0.9f, d);
            Color body{0.78f + facet, 0.92f + facet, 1.0f, 0.6f};
            Color c = Lerp(body, Color{0.92f, 0.98f, 1.0f, 0.95f}, rim);
            c = Lerp(c, Color::White(), streak * 0.9f);
            return c.WithAlpha(c.a * cover);
        });
    });
}

std::shared_ptr<Sprite> MechanicArt::Digit(int n)
{
    // The table has ten figures, so a count of 12 is drawn as 9.
    n = std::clamp(n, 0, 9);
    return Cached("mech_digit_" + std::to_string(n), [n] {
        return Paint(64, 1.1f, [n](float u, float v, float aa) {
            // Scaling the coordinates by 1.15 shrinks the figure to about 0.87 of its size. The
            // final alpha reaches 0.22 from the strokes, which is the half width 0.12 plus the
            // outline 0.1.
            return Outlined(DigitDistance(n, u * 1.15f, v * 1.15f), 0.12f, 0.1f, aa * 1.15f, 0.13f)
                .WithAlpha(Disc(DigitDistance(n, u * 1.15f, v * 1.15f), 0.22f, aa));
        });
    });
}

std::shared_ptr<Sprite> MechanicArt::Cover()
{
    return Cached("mech_cover", [] {
        return Paint(128, 1.56f, [](float u, float v, float aa) {
            float d = std::hypot(u, v);
            float cover = Disc(d, 0.97f, aa);
            float lit = std::clamp((-u + v) * 0.5f, -1.0f, 1.0f);
            Color cap = Grey(0.50f + 0.12f * lit - 0.12f * Smooth(0.8f, 0.97f, d), cover);
            // A question mark: a hook, its stem and a dot.
            float a = std::atan2(v - 0.26f, u);
            float hook = std::fabs(std::hypot(u, v - 0.26f) - 0.28f);
            // Angles from -2.6 to -1.2 radians, the lower left of the ring, are left open. The
            // ring ends at -1.2 near (0.10, 0.00), which is where the stem begins.
            bool onHook = a > -1.2f || a < -2.6f;
            float mark = onHook ? hook : 10;
            mark = std::min(mark, SegmentDistance(u, v, 0.1f, 0.0f, 0.0f, -0.14f));
            mark = std::min(mark, std::hypot(u, v + 0.5f) - 0.05f);
            Color glyph = Outlined(mark, 0.09f, 0.07f, aa);
            return Lerp(cap, glyph.WithAlpha(1), glyph.a).WithAlpha(cover);
        });
    });
}

std::shared_ptr<Sprite> MechanicArt::Chain()
{
    return Cached("mech_chain", [] {
        return Paint(128, 2.0f, [](float u, float v, float aa) {
            // Links along both diagonals, every other one seen edge-on.
            float best = 10;
            for (int axis = 0; axis < 2; ++axis) {
                // The point is turned by 45 degrees: s runs along the diagonal and t across it,
                // and 0.7071, about 1 over the root of 2, keeps lengths unchanged.
                float s = axis == 0 ? (u + v) * 0.7071f : (u - v) * 0.7071f;
                float t = axis == 0 ? (v - u) * 0.7071f : (u + v) * 0.7071f;
                float pitch = 0.26f;
                // k numbers the nearest link and ls is the place within it, between -0.13 and
                // 0.13: s = 0.3 gives k = 1 and ls = 0.04.
                float k = std::round(s / pitch);
                float ls = s - k * pitch;
                if (std::fabs(s) > 0.92f) {
                    continue;
                }
                // Even links are rings stretched 1.6 times along the chain, odd ones short bars. A
                // negative odd k leaves -1, not 0, so it becomes a bar too.
                float dist = static_cast<int>(k) % 2 == 0 ? std::fabs(std::hypot(ls / 1.6f, t) - 0.07f)
                                                          : SegmentDistance(ls, t, -0.11f, 0, 0.11f, 0);
                best = std::min(best, dist);
            }
            return Outlined(best, 0.035f, 0.03f, aa, 0.78f);
        });
    });
}

std::shared_ptr<Sprite> MechanicArt::Shackle()
{
    return Cached("mech_shackle", [] {
        return Paint(64, 0.62f, [](float u, float v, float aa) {
            // A half ring above, two straight legs below; at v = 0 both formulas give the same
            // value, so they join without a step.
            float arc = v > 0.0f ? std::fabs(std::hypot(u, v) - 0.42f) : std::fabs(std::fabs(u) - 0.42f);
            return v < -0.5f ? Color{0, 0, 0, 0} : Outlined(arc, 0.09f, 0.07f, aa, 0.82f);
        });
    });
}

std::shared_ptr<Sprite> MechanicArt::PadlockBody()
{
    return Cached("mech_padlock", [] {
        return Paint(64, 0.8f, [](float u, float v, float aa) {
            float dx = std::fabs(u) - 0.74f, dy = std::fabs(v) - 0.52f;
            // Distance to a box with rounded corners, negative inside: half sizes 0.74 and 0.52
            // grow by the corner radius 0.16 to 0.90 and 0.68.
            float box = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f) - 0.16f;
            float inside = Smooth(aa, -aa, box);
            float edge = Smooth(aa, -aa, box - 0.12f) * (1 - inside) +
                         Smooth(aa, -aa, box) * Smooth(-0.14f, -0.1f, box);
            float keyhole = std::max(Disc(std::hypot(u, v - 0.1f), 0.14f, aa),
                                     Disc(SegmentDistance(u, v, 0, 0.1f, 0, -0.3f), 0.06f, aa));
            // The body is white so that the colour Show sets on the renderer can tint it.
            Color c = Lerp(Color::White(), Grey(0.1f, 1), std::max(keyhole, edge * 0.8f));
            return c.WithAlpha(Smooth(aa, -aa, box - 0.12f));
        });
    });
}

MechanicView& MechanicView::On(GameObject& piece)
{
    if (auto* view = piece.GetComponent<MechanicView>()) {
        return *view;
    }
    // Show and the animations use the part pointers untested, so Build runs before the view is
    // handed out.
    auto* view = piece.AddComponent<MechanicView>();
    view->Build();
    return *view;
}

namespace {

SpriteRenderer* Part(const char* name, Transform* parent, std::shared_ptr<Sprite> sprite, Vec3 at, int order)
{
    auto* object = GameObject::Create(name, parent);
    object->transform().SetLocalPosition(at);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->sortingOrder = order;
    renderer->SetEnabled(false);
    return renderer;
}

// Position and colour are left as they are; AnimUnlock puts the padlock back in place by itself.
// padlockSymbol must not come here, since its resting scale is 0.62, not 1.
void Rest(SpriteRenderer* part)
{
    Tweens::Kill(part->gameObject());
    Tweens::Kill(*part);
    part->transform().SetLocalScale(Vec3::One());
    part->transform().SetLocalEulerAngles({0, 0, 0});
}

} // namespace

void MechanicView::Build()
{
    Transform* root = &gameObject().transform();
    // Over the screw (its parts reach order 6) and under the hint ring's 7 only where it
    // grows past them.
    ice = Part("ice", root, MechanicArt::Ice(), {0, 0, -0.13f}, 8);
    iceCount = Part("iceCount", root, MechanicArt::Digit(1), {0, 0, -0.14f}, 9);
    cover = Part("cover", root, MechanicArt::Cover(), {0, 0, -0.13f}, 8);
    chain = Part("chain", root, MechanicArt::Chain(), {0, 0, -0.15f}, 10);
    shackle = Part("shackle", root, MechanicArt::Shackle(), {0, 0.02f, -0.16f}, 11);
    padlock = Part("padlock", root, MechanicArt::PadlockBody(), {0, -0.3f, -0.17f}, 12);
    padlockSymbol = Part("padlockSymbol", &padlock->transform(), ColourSymbols::Rim(0), {0, 0, -0.01f}, 13);
    padlockSymbol->transform().SetLocalScale(Vec3::One() * 0.62f);
}

void MechanicView::Show(const MapItem& cell, float alpha, bool symbols)
{
    const bool frozen = cell.ice > 0;
    ice->SetEnabled(frozen);
    iceCount->SetEnabled(frozen);
    if (frozen) {
        iceCount->SetSprite(MechanicArt::Digit(cell.ice));
        ice->SetColor(Color::White().WithAlpha(alpha));
        iceCount->SetColor(Color::White().WithAlpha(alpha));
    }
    cover->SetEnabled(cell.hidden);
    cover->SetColor(Color::White().WithAlpha(alpha));
    const bool locked = !cell.lock.empty();
    for (SpriteRenderer* part : {chain, shackle, padlock}) {
        part->SetEnabled(locked);
        part->SetColor(Color::White().WithAlpha(alpha));
    }
    const int symbol = locked && symbols ? ColourSymbols::IndexOf(cell.lock) : -1;
    padlockSymbol->SetEnabled(symbol >= 0);
    if (symbol >= 0) {
        padlockSymbol->SetSprite(ColourSymbols::Rim(symbol));
        padlockSymbol->SetColor(Color::White().WithAlpha(alpha));
    }
    // Comes after the loop, which has just painted the padlock white; a colour that cannot be
    // parsed leaves it white.
    if (locked) {
        if (auto c = ParseHtmlColor(cell.lock)) {
            padlock->SetColor(c->WithAlpha(alpha));
        }
    }
}

void MechanicView::Hide()
{
    for (SpriteRenderer* part : {ice, iceCount, cover, chain, shackle, padlock, padlockSymbol}) {
        part->SetEnabled(false);
    }
}

void MechanicView::AnimChill(int iceLeft)
{
    iceCount->SetSprite(MechanicArt::Digit(iceLeft));
    Rest(ice);
    Rest(iceCount);
    Tweens::NewSequence()
        .Append(Tweens::Scale(ice->transform(), 1.14f, 0.08f))
        .Append(Tweens::Scale(ice->transform(), 1.0f, 0.16f));
    Tweens::NewSequence()
        .Append(Tweens::Scale(iceCount->transform(), 1.35f, 0.08f))
        .Append(Tweens::Scale(iceCount->transform(), 1.0f, 0.2f));
}

void MechanicView::AnimThaw()
{
    Rest(ice);
    Rest(iceCount);
    iceCount->SetEnabled(false);
    // After SettleMechanics the cell's ice is already 0 when this plays, so a Show in the meantime
    // may have switched the cap off.
    ice->SetEnabled(true);
    // The cap bursts outwards and clears.
    Tweens::Scale(ice->transform(), 1.45f, 0.35f);
    Tweens::ShakeRotation(ice->transform(), 0.35f, {0, 0, 18});
    SpriteRenderer* cap = ice;
    WeakRef<MechanicView> self(this);
    // `cap` is a raw pointer to a part of this view's piece, so it is touched only while `self`
    // holds.
    Tweens::Fade(*ice, 0, 0.35f).OnComplete([self, cap] {
        if (self) {
            cap->SetEnabled(false);
            Rest(cap);
        }
    });
}

// Plays like a card turning: the cover narrows to 0.02 of its width, `reveal` runs at the moment
// of the swap, and the screw widens from 0.02 back to 1, with 0.16 seconds for each half. `screw`
// may be null; then nothing widens.
void MechanicView::AnimUncover(Transform* screw, std::function<void()> reveal)
{
    Rest(cover);
    cover->SetEnabled(true);
    WeakRef<MechanicView> self(this);
    WeakRef<GameObject> screwObject(screw ? &screw->gameObject() : nullptr);
    Tweens::Scale(cover->transform(), Vec3{0.02f, 1, 1}, 0.16f).OnComplete([self, screwObject, reveal] {
        if (!self) {
            return;
        }
        self->cover->SetEnabled(false);
        Rest(self->cover);
        if (reveal) {
            reveal();
        }
        if (screwObject) {
            Transform& t = screwObject->transform();
            t.SetLocalScale(Vec3{0.02f, 1, 1});
            Tweens::Scale(t, Vec3::One(), 0.16f);
        }
    });
}

void MechanicView::AnimUnlock()
{
    WeakRef<MechanicView> self(this);
    for (SpriteRenderer* part : {chain, shackle}) {
        Rest(part);
        part->SetEnabled(true);
        Tweens::Scale(part->transform(), part->transform().localScale() * 1.25f, 0.35f);
        Tweens::Fade(*part, 0, 0.35f).OnComplete([self, part] {
            if (self) {
                part->SetEnabled(false);
                Rest(part);
            }
        });
    }
    padlock->SetEnabled(true);
    // Kept so the padlock can return: from y -0.3 it drops to -1.0, and Rest does not reset
    // position.
    const Vec3 at = padlock->transform().localPosition();
    Tweens::MoveLocalY(padlock->transform(), at.y - 0.7f, 0.45f);
    Tweens::Rotate(padlock->transform(), {0, 0, 30}, 0.45f);
    SpriteRenderer* body = padlock;
    SpriteRenderer* symbol = padlockSymbol;
    symbol->SetEnabled(false);
    Tweens::Fade(*padlock, 0, 0.45f).OnComplete([self, body, at] {
        if (self) {
            body->SetEnabled(false);
            Rest(body);
            body->transform().SetLocalPosition(at);
        }
    });
}

// All four parts shake, switched on or not, so there is no need to ask what holds the screw. Rest
// ends an earlier shake first, so repeated ones do not add up to a lasting tilt.
void MechanicView::AnimShake()
{
    for (SpriteRenderer* part : {ice, iceCount, cover, padlock}) {
        Rest(part);
        Tweens::ShakeRotation(part->transform(), 0.3f, {0, 0, 14});
    }
}

} // namespace tw
