#pragma once

#include "engine/gfx/TextRasterizer.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <memory>
#include <string>

namespace tw {

// A text label. Sizes are canvas units; the glyphs are rasterised at the size they take on
// screen, so text stays crisp at any window size. Lines are rendered once and kept until the
// text, its size, style, rectangle width or the screen scale change.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    float fontSize = 40;
    bool bold = false;
    HorizontalAlign alignment = HorizontalAlign::Left;
    VerticalAlign verticalAlignment = VerticalAlign::Top;
    // Breaks lines to the rectangle's width; off, a line runs past the rectangle.
    bool wrap = true;
    // Distance between baselines, as a multiple of the font's line height.
    float lineSpacing = 1;
    // <color=#RRGGBB>...</color> tags; off, tags show as written.
    bool richText = true;
    // Shrinks the size, down to bestFitMinSize, until the text fits the rectangle.
    bool bestFit = false;
    float bestFitMinSize = 10;

    // A dark copy behind the glyphs, all round (outline) or shifted (shadow); canvas units.
    bool outline = false;
    Color outlineColor{0, 0, 0, 0.5f};
    float outlineWidth = 2;
    bool shadow = false;
    Color shadowColor{0, 0, 0, 0.5f};
    Vec2 shadowOffset{2, -2};

    // The size the text is drawn at after best fit (fontSize without it); canvas units.
    float shownFontSize();
    // The lines as laid out for drawing (pixels at the current screen scale).
    const std::vector<LaidLine>& shownLines();

    void Draw(const UIDrawContext& context) override;

private:
    struct RenderedRun {
        std::shared_ptr<Texture> texture;
        std::optional<Color> color;
        float x = 0; // pixels from the line's start
    };
    struct RenderedLine {
        std::vector<RenderedRun> runs;
        float width = 0;
    };
    struct CacheKey {
        std::string text;
        float fontSize = 0, scale = 0, width = 0, height = 0, lineSpacing = 0, bestFitMinSize = 0;
        bool bold = false, wrap = false, richText = false, bestFit = false;
        const TextRasterizer* rasterizer = nullptr;
        bool operator==(const CacheKey&) const = default;
    };

    // Lays out (and renders, when asked) again if anything the lines depend on changed.
    bool Refresh(bool render);

    std::string text_;
    CacheKey key_;
    bool laidOut_ = false, rendered_ = false;
    std::vector<LaidLine> lines_;
    std::vector<RenderedLine> renderedLines_;
    float shownSize_ = 0;
    float lineHeightPx_ = 0;
};

} // namespace tw
