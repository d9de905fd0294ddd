/*
 * Lays a label's text out in lines, has the rasterizer turn each run into a texture, and draws the
 * textures as quads with optional shadow and outline. Refresh caches the two stages, layout and
 * textures, and drops both when the key of their inputs changes; the size and line queries need
 * the first, Draw needs both. Layout works in pixels, canvas units times the scale, and Draw
 * divides by that scale to return to local space. Colours and alignment are applied while drawing,
 * so changing them costs no new layout.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace tw {
namespace {

std::vector<TextRun> Runs(const std::string& text, bool rich)
{
    return rich ? ParseRichText(text) : std::vector<TextRun>{{text, std::nullopt}};
}

void DrawRun(RenderDevice& device, const ScreenMapping& map, const Texture& texture, const Rect& local, Color color)
{
    if (color.a <= 0) {
        return;
    }
    Vec2 corners[4] = {map({local.x, local.yMax()}), map({local.xMax(), local.yMax()}), map({local.xMax(), local.y}),
                       map({local.x, local.y})};
    // Unturned text lands on whole pixels, so the glyphs are not smeared across two.
    if (map.axisX.y == 0 && map.axisY.x == 0) {
        // One shift for all four corners keeps the quad's size. A corner at (10.3, 20.6) moves by
        // (-0.3, 0.4).
        Vec2 shift{std::round(corners[0].x) - corners[0].x, std::round(corners[0].y) - corners[0].y};
        for (auto& c : corners) {
            c = c + shift;
        }
    }
    device.DrawQuad(&texture, corners, color);
}

// No label of a game needs more; a longer text would stall the frame that lays it out.
constexpr std::size_t MaxLaidOutBytes = 4096;

// The part of `text` a label lays out: cut at a character boundary when it is too long.
std::string_view LaidOutPart(std::string_view text, const GameObject* owner)
{
    if (text.size() <= MaxLaidOutBytes) {
        return text;
    }
    std::size_t cut = MaxLaidOutBytes;
    // text[cut] is the first byte left out; if it continues a character, the cut backs up to that
    // character's lead byte. A three-byte character starting at 4095 is dropped whole, with cut at
    // 4095.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut; // not inside a UTF-8 sequence
    }
    Log::Warning("text: label " + (owner ? owner->name() : std::string("?")) + " holds " + std::to_string(text.size()) +
                 " bytes; only the first " + std::to_string(cut) + " are shown");
    return text.substr(0, cut);
}

} // namespace

bool Text::Refresh(bool render)
{
    TextRasterizer* rasterizer = TextRasterizer::Current();
    auto* rt = rectTransform();
    if (!rasterizer || !rt) {
        return false;
    }
    Rect r = rt->rect();
    // The height counts only under bestFit, so making an ordinary label taller keeps its layout.
    // The rasterizer is part of the key because measurements and textures come from it.
    CacheKey key{text_, fontSize, Canvas::ScaleFactor(), r.width, bestFit ? r.height : 0, lineSpacing,
                 bestFitMinSize, bold, wrap, richText, bestFit, rasterizer};
    if (!(key == key_)) {
        key_ = key;
        laidOut_ = rendered_ = false;
    }
    float scale = key.scale;
    if (scale <= 0) {
        return false;
    }
    if (!laidOut_) {
        auto runs = Runs(std::string(LaidOutPart(text_, &gameObject())), richText);
        float maxWidth = wrap ? r.width * scale : 0;
        auto layout = [&](float size) {
            FontStyle style{size * scale, bold};
            lines_ = LayoutText(runs, maxWidth, *rasterizer, style);
            lineHeightPx_ = rasterizer->LineHeight(style);
            shownSize_ = size;
        };
        auto fits = [&] {
            auto n = static_cast<float>(lines_.size());
            // The last line adds its own height without spacing: three lines of 20 px at spacing
            // 1.5 take 2 * 30 + 20 = 80. The half pixel of slack below absorbs rounding.
            float block = (n - 1) * lineHeightPx_ * lineSpacing + lineHeightPx_;
            if (block > r.height * scale + 0.5f) {
                return false;
            }
            for (auto& line : lines_) {
                if (!wrap && line.width > r.width * scale + 0.5f) {
                    return false;
                }
            }
            return true;
        };
        layout(fontSize);
        if (bestFit && !fits()) {
            // The largest whole size that fits, or the smallest allowed.
            int lo = static_cast<int>(std::ceil(std::max(1.0f, bestFitMinSize)));
            int hi = static_cast<int>(std::floor(fontSize)) - 1;
            // Starting at the minimum makes that the answer when nothing fits. With 10 to 19 left
            // to search, 14 is tried first, then 17 if it fits or 11 if not. The halving relies on
            // smaller sizes fitting wherever a larger one does.
            int best = lo;
            while (lo <= hi) {
                int mid = (lo + hi) / 2;
                layout(static_cast<float>(mid));
                if (fits()) {
                    best = mid;
                    lo = mid + 1;
                } else {
                    hi = mid - 1;
                }
            }
            // Each trial overwrites lines_, and the last one may have been too large, so the
            // chosen size is laid out again.
            layout(static_cast<float>(best));
        }
        laidOut_ = true;
    }
    // Textures wait until Draw asks for them, so measuring a label rasterizes nothing. The style
    // repeats the size the layout settled on, which keeps the glyphs in step with the measured run
    // positions.
    if (render && !rendered_) {
        FontStyle style{shownSize_ * scale, bold};
        renderedLines_.clear();
        for (auto& line : lines_) {
            RenderedLine out{{}, line.width};
            for (auto& run : line.runs) {
                if (auto texture = rasterizer->RenderLine(run.text, style)) {
                    out.runs.push_back({std::move(texture), run.color, run.x});
                }
            }
            // A line whose runs gave no texture is still stored, because Draw places lines by
            // their index.
            renderedLines_.push_back(std::move(out));
        }
        rendered_ = true;
    }
    return true;
}

float Text::shownFontSize()
{
    return Refresh(false) ? shownSize_ : fontSize;
}

const std::vector<LaidLine>& Text::shownLines()
{
    if (!Refresh(false)) {
        lines_.clear();
    }
    return lines_;
}

void Text::Draw(const UIDrawContext& context)
{
    if (text_.empty()) {
        return;
    }
    if (!TextRasterizer::Current()) {
        // The flag is shared by all labels, so the first one met is named and the rest stay quiet.
        static bool warned = false;
        if (!warned) {
            warned = true;
            Log::Warning("text " + gameObject().name() + " not drawn: no text rasterizer installed");
        }
        return;
    }
    Color base = DrawColor(context.alpha);
    if (base.a <= 0 || !Refresh(true)) {
        return;
    }
    auto* rt = rectTransform();
    // Refresh succeeded, so this is the positive scale the cached lines were made for.
    float scale = key_.scale;
    Rect r = rt->rect();
    ScreenMapping map = rt->screenMapping();
    float lineHeight = lineHeightPx_ / scale;
    float advance = lineHeight * lineSpacing;
    auto count = static_cast<float>(renderedLines_.size());
    float block = (count - 1) * advance + lineHeight;
    float top = r.yMax();
    if (verticalAlignment == VerticalAlign::Middle) {
        // With y up, a block of 40 in a height of 100 starts 30 below the upper edge. A block
        // taller than the rectangle sticks out equally at both ends.
        top = r.yMax() - (r.height - block) * 0.5f;
    } else if (verticalAlignment == VerticalAlign::Bottom) {
        top = r.y + block;
    }

    Color t = tint();
    // Multiplying by the label's alpha makes outline and shadow fade along with the text.
    Color shade = outlineColor.WithAlpha(outlineColor.a * base.a);
    Color drop = shadowColor.WithAlpha(shadowColor.a * base.a);
    for (std::size_t i = 0; i < renderedLines_.size(); ++i) {
        const auto& line = renderedLines_[i];
        float lineTop = top - static_cast<float>(i) * advance;
        float width = line.width / scale;
        float left = r.x;
        if (alignment == HorizontalAlign::Center) {
            left = r.x + (r.width - width) * 0.5f;
        } else if (alignment == HorizontalAlign::Right) {
            left = r.xMax() - width;
        }
        for (const auto& run : line.runs) {
            const Texture& texture = *run.texture;
            float w = static_cast<float>(texture.width()) / scale, h = static_cast<float>(texture.height()) / scale;
            // The texture hangs down from the top of its line; run.x is in pixels and needs the
            // same division as the sizes.
            Rect at{left + run.x / scale, lineTop - h, w, h};
            if (shadow) {
                DrawRun(context.device, map, texture, {at.x + shadowOffset.x, at.y + shadowOffset.y, w, h}, drop);
            }
            if (outline) {
                // Eight copies, one step of outlineWidth out in each direction including the
                // diagonals, form the outline. They are drawn after the run's shadow and before
                // its own glyphs, which therefore end up on top.
                for (int dx = -1; dx <= 1; ++dx) {
                    for (int dy = -1; dy <= 1; ++dy) {
                        if (dx != 0 || dy != 0) {
                            float ox = static_cast<float>(dx) * outlineWidth, oy = static_cast<float>(dy) * outlineWidth;
                            DrawRun(context.device, map, texture, {at.x + ox, at.y + oy, w, h}, shade);
                        }
                    }
                }
            }
            Color c = base;
            if (run.color) {
                // A tag's colour takes the place of the label's but is still tinted, and its alpha
                // is scaled: 0.5 in a label at 0.5 draws at 0.25.
                c = {run.color->r * t.r, run.color->g * t.g, run.color->b * t.b, run.color->a * base.a};
            }
            DrawRun(context.device, map, texture, at, c);
        }
    }
}

} // namespace tw
