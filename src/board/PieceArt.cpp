/*
 * Paints the pictures of a board piece from formulas and assembles them into game objects. Each
 * picture is a function from a point to a colour; Paint makes a sprite of it and Cached shares
 * that sprite by name, so two pictures must not use the same name. AddScrew stacks the screw's
 * layers under a "key" object, which BuildScrew returns alone and PieceTemplate sets over a hole,
 * then wires into a ScrewItem that receives the taps. Sorting order rises as z falls, so a new
 * layer has to fit both.
 */
#include "src/board/PieceArt.h"

#include "engine/gfx/ParticleBurst.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/input/TapTarget.h"
#include "src/board/ColourSymbols.h"
#include "src/board/PaintKit.h"
#include "src/board/ScrewGloss.h"
#include "src/board/ScrewItem.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace tw {

using namespace PaintKit;

namespace {

constexpr float Pi = 3.14159265f;
// The screw's layers (head, recess, rim, sheen) share one size so that they stay aligned.
constexpr float ScrewDiameter = 1.45f;
constexpr int ScrewPixels = 112;

// A hue wheel colour for the ad hole's ring.
Color Hue(float turns)
{
    // One trapezoid shifted for each channel: full for k from 1 to 3, zero from 4 to 6. With turns
    // at 0, k is 5, 3 and 1, which gives 0, 1, 1, a cyan.
    auto channel = [&](float offset) {
        float k = std::fmod(turns * 6 + offset, 6.0f);
        return std::clamp(std::min(k, 4 - k), 0.0f, 1.0f);
    };
    return {channel(5), channel(3), channel(1), 1};
}

// The turning part is a recess in the head: dark where the shape is, clear elsewhere.
std::shared_ptr<Sprite> Recess(const std::function<float(float u, float v, float aa)>& coverage)
{
    // Captured by value, because the painting runs when the sprite is first drawn and may run
    // again. Fewer pixels than the head do no harm to the alignment, which rests on the shared
    // world size.
    return Paint(96, ScrewDiameter, [coverage](float u, float v, float aa) {
        float c = coverage(u, v, aa);
        // A light lip on the lower edge of the recess sells the depth.
        float lip = coverage(u, v + 0.06f, aa) * (1 - c);
        if (lip > 0.01f) {
            return Grey(1.0f, lip * 0.55f);
        }
        return Grey(0.28f, c);
    });
}

} // namespace

std::shared_ptr<Sprite> PieceArt::Hole()
{
    return Cached("hole", [] {
        return Paint(128, HoleDiameter, [](float u, float v, float aa) {
            float d = std::sqrt(u * u + v * v);
            float outer = Disc(d, 0.98f, aa);
            float inner = Disc(d, 0.74f, aa);
            // The rim is lit from the top-left; the pit darkens towards its upper edge.
            float light = 0.82f + 0.18f * std::clamp((-u + v) * 0.6f, -1.0f, 1.0f);
            Color rim = Grey(light, outer);
            // From 0.16 in the upper half to 0.16 + 0.10 * 0.74, about 0.23, at the pit's lowest
            // point.
            float pit = 0.16f + 0.10f * std::clamp(-v, 0.0f, 1.0f);
            return Lerp(rim, Grey(pit, 1), inner);
        });
    });
}

std::shared_ptr<Sprite> PieceArt::AdHole()
{
    return Cached("hole_ads", [] {
        return Paint(128, HoleDiameter, [](float u, float v, float aa) {
            float d = std::sqrt(u * u + v * v);
            float outer = Disc(d, 0.98f, aa);
            float inner = Disc(d, 0.70f, aa);
            // Maps the angle to 0 to 1. Both ends lie on the left side and give the same hue, so
            // the ring has no seam.
            float turns = std::atan2(v, u) / (2 * Pi) + 0.5f;
            Color ring = Hue(turns).WithAlpha(outer);
            return Lerp(ring, Grey(0.18f, 1), inner);
        });
    });
}

std::shared_ptr<Sprite> PieceArt::ScrewHead()
{
    return Cached("screw_head", [] {
        return Paint(ScrewPixels, ScrewDiameter, [](float u, float v, float aa) {
            float d = std::sqrt(u * u + v * v);
            float cover = Disc(d, 0.97f, aa);
            // Highlight at the top-left, a darker lower edge.
            float hx = u + 0.35f, hy = v - 0.35f;
            // Peaks at (-0.35, 0.35) and is gone 0.9 away. The level there would be 1.15, so the
            // clamp leaves a flat white spot of radius 0.22 or so.
            float highlight = std::max(0.0f, 1 - std::sqrt(hx * hx + hy * hy) / 0.9f);
            // Nothing where v is above 0.5, full at the bottom rim, where the level falls to 0.80
            // - 0.30 = 0.50.
            float edge = Smooth(0.72f, 0.97f, d) * std::clamp(0.5f - v, 0.0f, 1.0f);
            float level = std::clamp(0.80f + 0.35f * highlight * highlight - 0.30f * edge, 0.0f, 1.0f);
            return Grey(level, cover);
        });
    });
}

std::shared_ptr<Sprite> PieceArt::ScrewRim()
{
    return Cached("screw_rim", [] {
        return Paint(ScrewPixels, ScrewDiameter, [](float u, float v, float aa) {
            float d = std::sqrt(u * u + v * v);
            float ring = Disc(d, 0.97f, aa) * (1 - Disc(d, 0.86f, aa));
            float lit = std::clamp((-u + v) * 0.7f + 0.3f, 0.0f, 1.0f);
            // Alpha runs from 0.25 on the lower right to 0.75 on the upper left, so the rim never
            // vanishes.
            return Grey(1.0f, ring * (0.25f + 0.5f * lit));
        });
    });
}

std::shared_ptr<Sprite> PieceArt::ScrewGloss()
{
    return Cached("screw_gloss", [] {
        return Paint(ScrewPixels, ScrewDiameter, [](float u, float v, float aa) {
            float d = std::sqrt(u * u + v * v);
            // A crescent of light along the upper-left edge of the head.
            float inside = Disc(d, 0.90f, aa);
            float ox = u + 0.22f, oy = v - 0.22f;
            float away = Smooth(0.55f, 0.95f, std::sqrt(ox * ox + oy * oy));
            // Zero on and below the diagonal through the centre, which keeps the sheen off the
            // lower-right half.
            float lit = std::clamp((-u + v) * 0.8f, 0.0f, 1.0f);
            return Grey(1.0f, inside * (1 - away) * lit);
        });
    });
}

std::shared_ptr<Sprite> PieceArt::Shadow()
{
    return Cached("shadow", [] {
        return Paint(64, 1.9f, [](float u, float v, float) {
            float d2 = u * u + v * v;
            // Needs no disc mask: the alpha falls from 0.45 at the centre to about 0.018 at the
            // middle of a side, so the square's border hardly shows.
            return Color{0, 0, 0, 0.45f * std::exp(-d2 * 3.2f)};
        });
    });
}

std::shared_ptr<Sprite> PieceArt::HintRing()
{
    return Cached("hint_ring", [] {
        return Paint(96, HoleDiameter * 1.1f, [](float u, float v, float aa) {
            float d = std::hypot(u, v);
            // The picture is 1.1 holes wide, so the ring spans 0.77 to 1.07 of the hole's
            // half-width and shows outside its rim.
            float ring = Disc(d, 0.97f, aa) * (1 - Disc(d, 0.7f, aa));
            return Color{1, 0.86f, 0.35f, ring};
        });
    });
}

std::shared_ptr<Sprite> PieceArt::AdBadge()
{
    return Cached("ad_badge", [] {
        return Paint(64, 0.8f, [](float u, float v, float aa) {
            float d = std::sqrt(u * u + v * v);
            Color disc = Color::FromBytes(255, 159, 28).WithAlpha(Disc(d, 0.95f, aa));
            // A "play" triangle pointing right.
            float inside = std::min({u + 0.30f, 0.42f - (u * 0.5f + std::fabs(v) * 0.866f) * 1.15f});
            float tri = Smooth(-aa, aa, inside) * (u > -0.32f ? 1.0f : 0.0f);
            return Lerp(disc, Color::White(), tri * disc.a);
        });
    });
}

std::shared_ptr<Sprite> PieceArt::Spark()
{
    return Cached("spark", [] {
        return Paint(32, 0.3f, [](float u, float v, float) {
            float d2 = u * u + v * v;
            return Color{1, 1, 1, std::exp(-d2 * 4.0f) * (d2 < 1 ? 1.0f : 0.0f)};
        });
    });
}

std::shared_ptr<Sprite> PieceArt::Skin(const std::string& name)
{
    // Each shape returns coverage from 0 to 1, which Recess turns into a dark cut with a lip.
    static const std::map<std::string, std::function<float(float, float, float)>> shapes = {
        {"skin_0", [](float u, float v, float aa) {  // cross slot
             float d = std::min(SegmentDistance(u, v, -0.55f, 0, 0.55f, 0), SegmentDistance(u, v, 0, -0.55f, 0, 0.55f));
             return Disc(d, 0.11f, aa);
         }},
        {"skin_1", [](float u, float v, float aa) {  // straight slot
             return Disc(SegmentDistance(u, v, -0.6f, -0.25f, 0.6f, 0.25f), 0.11f, aa);
         }},
        {"skin_2", [](float u, float v, float aa) {  // five-point star
             float a = std::atan2(v, u) + Pi / 2, r = std::sqrt(u * u + v * v);
             // k is 0 at a star point and 1 in a notch, so the radius swings between 0.58 and 0.28
             // five times a turn. The 10.5 keeps the argument positive, since fmod keeps the sign
             // of a negative one.
             float k = std::fabs(std::fmod(a * 5 / (2 * Pi) + 10.5f, 1.0f) - 0.5f) * 2;
             return Disc(r, 0.28f + 0.30f * (1 - k), aa * 2);
         }},
        {"skin_3", [](float u, float v, float aa) {  // hex socket round a pin
             // Flat sides at v = 0.46 and -0.46, corners on the u axis at 0.46 / 0.866 = 0.53.
             float hex = std::max(std::fabs(u) * 0.866f + std::fabs(v) * 0.5f, std::fabs(v));
             return Disc(hex, 0.46f, aa) * (1 - Disc(std::hypot(u, v), 0.2f, aa));
         }},
        {"skin_4", [](float u, float v, float aa) {  // heart: two lobes over a point
             float lobes = std::min(std::hypot(u + 0.24f, v - 0.14f), std::hypot(u - 0.24f, v - 0.14f)) - 0.27f;
             float point = std::max((std::fabs(u) - (v + 0.56f) * 0.78f) * 0.79f, v - 0.16f);
             // Distances are negative inside, hence the swapped edges: Smooth(aa, -aa, x) is 1 at
             // x = -aa and 0 at x = aa. The min joins the lobes to the wedge.
             return Smooth(aa, -aa, std::min(lobes, point));
         }},
        {"skin_5", [](float u, float v, float aa) {  // four-petal flower
             float best = 10;
             for (int i = 0; i < 4; ++i) {
                 float a = static_cast<float>(i) * Pi / 2;
                 best = std::min(best, std::hypot(u - 0.3f * std::cos(a), v - 0.3f * std::sin(a)));
             }
             return std::max(Disc(best, 0.22f, aa), Disc(std::hypot(u, v), 0.18f, aa));
         }},
        {"skin_6", [](float u, float v, float aa) {  // triangle socket
             // The largest of three side distances; with the 0.12 below, the sides lie 0.37 from
             // the centre and the tip at v = 0.74.
             float edge = std::max({-v - 0.25f, v * 0.5f + u * 0.866f - 0.25f, v * 0.5f - u * 0.866f - 0.25f});
             return Smooth(aa, -aa, edge - 0.12f);
         }},
        {"skin_7", [](float u, float v, float aa) {  // square socket
             return Disc(std::max(std::fabs(u), std::fabs(v)), 0.34f, aa);
         }},
        {"skin_8", [](float u, float v, float aa) {  // ring round a dot
             float r = std::hypot(u, v);
             return std::max(Disc(std::fabs(r - 0.46f), 0.09f, aa), Disc(r, 0.14f, aa));
         }},
        {"skin_9", [](float u, float v, float aa) {  // crescent moon
             // The second disc is shifted by about 0.31 and reaches past the first at the upper
             // right, which leaves the crescent open there.
             return Disc(std::hypot(u, v), 0.55f, aa) * (1 - Disc(std::hypot(u - 0.26f, v - 0.16f), 0.45f, aa));
         }},
    };
    auto it = shapes.find(name);
    if (it == shapes.end()) {
        it = shapes.find("skin_0");
    }
    // Keyed by the name found, not the one asked for, so unknown names share the "skin_0" picture.
    return Cached(it->first, [&] { return Recess(it->second); });
}

namespace {

// Places the layer at x = y = 0; a caller that wants an offset sets the position again and has to
// repeat z.
SpriteRenderer* AddRenderer(const char* name, Transform* parent, std::shared_ptr<Sprite> sprite, float z, int order)
{
    auto* object = GameObject::Create(name, parent);
    object->transform().SetLocalPosition({0, 0, z});
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->sortingOrder = order;
    return renderer;
}

// The layers AddScrew built, for PieceTemplate to wire up; BuildScrew uses keyTrans alone.
struct ScrewParts {
    Transform* keyTrans;
    SpriteRenderer* head;
    SpriteRenderer* turning;
    SpriteRenderer* rim;
    SpriteRenderer* gloss;
    SpriteRenderer* symbol;
};

ScrewParts AddScrew(Transform* parent)
{
    // Parent of all the screw's layers, so moving it moves the whole screw while the hole and
    // shadow stay.
    auto* key = GameObject::Create("key", parent);
    key->transform().SetLocalPosition({0, 0, -0.05f});
    ScrewParts parts{&key->transform(), nullptr, nullptr, nullptr, nullptr, nullptr};
    parts.head = AddRenderer("head", parts.keyTrans, PieceArt::ScrewHead(), 0, 2);
    parts.turning = AddRenderer("turn", parts.keyTrans, PieceArt::Skin("skin_0"), -0.01f, 3);
    parts.rim = AddRenderer("ding", parts.keyTrans, PieceArt::ScrewRim(), -0.02f, 4);
    parts.gloss = AddRenderer("gloss", parts.keyTrans, PieceArt::ScrewGloss(), -0.03f, 5);
    parts.gloss->gameObject().AddComponent<tw::ScrewGloss>()->head = parts.head;
    // Over the skin and the sheen; it does not turn with the skin.
    parts.symbol = AddRenderer("symbol", parts.keyTrans, ColourSymbols::Screw(0), -0.04f, 6);
    // Symbol 0 is just a starting picture, hidden until other code sets and enables it.
    parts.symbol->SetEnabled(false);
    return parts;
}

} // namespace

// Just the layered screw, with no hole, ScrewItem or tap target.
GameObject* PieceArt::BuildScrew(Transform* parent)
{
    return &AddScrew(parent).keyTrans->gameObject();
}

GameObject::Template PieceArt::PieceTemplate()
{
    // Each call builds a new set of objects, while the sprites come from the shared cache.
    return [](Transform* parent) {
        auto* piece = GameObject::Create("screwitem", parent);
        Transform* root = &piece->transform();
        SpriteRenderer* hole = AddRenderer("hole", root, Hole(), 0, 0);
        SpriteRenderer* shadow = AddRenderer("shadow", root, Shadow(), -0.01f, 1);
        shadow->transform().SetLocalPosition({0.12f, -0.18f, -0.01f});
        ScrewParts screw = AddScrew(root);
        SpriteRenderer* badge = AddRenderer("ads", root, AdBadge(), -0.1f, 6);
        badge->transform().SetLocalPosition({0.55f, -0.55f, -0.1f});
        // Where the advert badge sits: an ad hole has no colour, so never both.
        SpriteRenderer* rimSymbol = AddRenderer("rimSymbol", root, ColourSymbols::Rim(0), -0.1f, 6);
        rimSymbol->transform().SetLocalPosition({0.62f, -0.62f, -0.1f});
        rimSymbol->SetEnabled(false);
        SpriteRenderer* hint = AddRenderer("hintRing", root, HintRing(), -0.12f, 7);
        hint->SetEnabled(false);
        auto* sparks = GameObject::Create("particle", root);
        sparks->transform().SetLocalPosition({0, 0, -0.2f});
        auto* burst = sparks->AddComponent<ParticleBurst>();

        auto* item = piece->AddComponent<ScrewItem>();
        item->keyTrans = screw.keyTrans;
        item->shadow = &shadow->gameObject();
        // Both hole pictures go to the item, as an ad hole differs from a plain one only in its
        // sprite and badge here; the renderer starts with the plain one.
        item->holeNormal = Hole();
        item->holeAds = AdHole();
        item->holeSR = hole;
        item->keySR = screw.head;
        item->keyAnimSR = screw.turning;
        item->dingSR = screw.rim;
        item->keySymbolSR = screw.symbol;
        item->holeSymbolSR = rimSymbol;
        item->hintSR = hint;
        item->ads = &badge->gameObject();
        item->particle = burst;
        burst->sprite = Spark();

        auto* tap = piece->AddComponent<TapTarget>();
        // Half of HoleDiameter, the hole picture's width, so the tap circle matches what is drawn.
        tap->radius = HoleDiameter * 0.5f;
        // The listener holds the item weakly, so a tap that arrives once the item is gone does
        // nothing.
        WeakRef<ScrewItem> weakItem(item);
        tap->onClick.AddListener([weakItem](const TapInfo&) {
            if (weakItem) {
                weakItem->OnTap();
            }
        });
        return piece;
    };
}

} // namespace tw
