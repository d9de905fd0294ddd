/*
 * Turns coloured runs of UTF-8 text into measured lines. LayoutText decodes the runs into one
 * glyph list per paragraph, each glyph remembering its run, so a change of colour inside a word is
 * no place to break. WrapParagraph picks the cuts, and MakeLine joins the glyphs back into runs
 * with their positions. Widths all come from the rasterizer and style passed in, and nothing is
 * kept between calls.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace tw {
namespace {

// `run` is an index into the runs given to LayoutText, so that same vector must reach MakeLine,
// which takes the colour from it.
struct Glyph {
    std::string bytes;
    std::size_t run;
    char32_t code;
};

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Punctuation that must stay at the end of the line before it.
bool NoBreakBefore(char32_t c)
{
    static constexpr std::u32string_view closing = U"，。！？、；：）」』】》〉”’…,.!?;:)]}%";
    return closing.find(c) != std::u32string_view::npos;
}

// Punctuation that must stay with the character after it.
bool NoBreakAfter(char32_t c)
{
    static constexpr std::u32string_view opening = U"（「『【《〈“‘([{";
    return opening.find(c) != std::u32string_view::npos;
}

// Whether a line may end between glyph `at - 1` and glyph `at`.
bool CanBreakAt(const std::vector<Glyph>& g, std::size_t at)
{
    // `at` must lie between 1 and g.size() - 1, as both neighbours are read.
    char32_t before = g[at - 1].code, after = g[at].code;
    if (IsSpace(before) || IsSpace(after)) {
        return true;
    }
    // Tested before the CJK rule, because IsCJK also holds for full-width marks such as U+FF0C,
    // which would otherwise allow a break.
    if (NoBreakBefore(after) || NoBreakAfter(before)) {
        return false;
    }
    return IsCJK(before) || IsCJK(after);
}

std::string Join(const std::vector<Glyph>& g, std::size_t from, std::size_t to)
{
    std::string out;
    for (std::size_t i = from; i < to; ++i) {
        out += g[i].bytes;
    }
    return out;
}

LaidLine MakeLine(const std::vector<Glyph>& g, std::size_t from, std::size_t to, const std::vector<TextRun>& runs,
                  TextRasterizer& rasterizer, const FontStyle& style)
{
    LaidLine line;
    std::string prefix;
    for (std::size_t i = from; i < to;) {
        std::size_t j = i;
        while (j < to && g[j].run == g[i].run) {
            ++j;
        }
        // x is the width of all earlier text on the line measured as one string, not a sum of run
        // widths; line.width is measured the same way.
        LaidRun run{Join(g, i, j), runs[g[i].run].color, rasterizer.MeasureWidth(prefix, style), 0};
        run.width = rasterizer.MeasureWidth(run.text, style);
        prefix += run.text;
        line.runs.push_back(std::move(run));
        i = j;
    }
    line.width = rasterizer.MeasureWidth(prefix, style);
    return line;
}

void WrapParagraph(const std::vector<Glyph>& g, float maxWidth, const std::vector<TextRun>& runs,
                   TextRasterizer& rasterizer, const FontStyle& style, std::vector<LaidLine>& out)
{
    std::size_t start = 0, n = g.size();
    // A blank line still takes up a line: "a\n\nb" gives three.
    if (n == 0) {
        out.emplace_back();
        return;
    }
    while (start < n) {
        std::size_t end = start;
        std::size_t lastBreak = 0;
        bool overflow = false;
        while (end < n) {
            // `end > start` lets the first glyph in however wide it is, so a line takes at least
            // one glyph and the outer loop moves on.
            if (maxWidth > 0 && end > start && rasterizer.MeasureWidth(Join(g, start, end + 1), style) > maxWidth) {
                overflow = true;
                break;
            }
            ++end;
            if (end < n && CanBreakAt(g, end)) {
                lastBreak = end;
            }
        }
        if (!overflow) {
            out.push_back(MakeLine(g, start, n, runs, rasterizer, style));
            return;
        }
        // With room for four glyphs of equal width, "ab cd" overflows at end 4 with lastBreak 3:
        // the line becomes "ab" once its space is trimmed, and "cd" starts the next. If no break
        // was found, lastBreak is 0 and the word is cut at `end`.
        std::size_t cut = lastBreak > start ? lastBreak : end;
        std::size_t lineEnd = cut;
        while (lineEnd > start && IsSpace(g[lineEnd - 1].code)) {
            --lineEnd;
        }
        out.push_back(MakeLine(g, start, lineEnd, runs, rasterizer, style));
        start = cut;
        // When only spaces are left, start reaches n and no further line is added.
        while (start < n && IsSpace(g[start].code)) {
            ++start;
        }
    }
}

} // namespace

char32_t NextCodePoint(std::string_view text, std::size_t& at)
{
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    // The lead byte's top bits tell how many bytes follow: 0xE4 gives 2, a stray continuation byte
    // gives -1.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra == 0) {
        ++at;
        return lead;
    }
    // The sequence would run past the end of the text, so its bytes must not be read.
    if (extra < 0 || at + static_cast<std::size_t>(extra) >= text.size()) {
        ++at;
        return ReplacementCharacter;
    }
    // The mask keeps the lead's payload bits: E4 B8 AD gives 0x4, then 0x138, then 0x4E2D.
    char32_t code = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char next = byte(at + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) {
            // Only the lead is skipped, so the bytes after it are decoded afresh and a good
            // character there is not lost.
            ++at;
            return ReplacementCharacter;
        }
        code = (code << 6) | (next & 0x3F);
    }
    at += static_cast<std::size_t>(extra) + 1;
    return code;
}

bool IsCJK(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

std::vector<LaidLine> LayoutText(const std::vector<TextRun>& runs, float maxWidth, TextRasterizer& rasterizer,
                                 const FontStyle& style)
{
    std::vector<LaidLine> lines;
    std::vector<Glyph> paragraph;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        std::string_view text = runs[r].text;
        for (std::size_t at = 0; at < text.size();) {
            std::size_t from = at;
            char32_t code = NextCodePoint(text, at);
            // Dropped so that "\r\n" counts as one line break.
            if (code == '\r') {
                continue;
            }
            if (code == '\n') {
                WrapParagraph(paragraph, maxWidth, runs, rasterizer, style, lines);
                paragraph.clear();
                continue;
            }
            // Broken bytes are shown as the replacement mark rather than handed on to the font.
            std::string bytes = code == ReplacementCharacter ? "\uFFFD" : std::string(text.substr(from, at - from));
            paragraph.push_back({std::move(bytes), r, code});
        }
    }
    // The last paragraph has no "\n" to end it. Empty text therefore gives one empty line, and
    // text ending in "\n" gets an empty line after it.
    WrapParagraph(paragraph, maxWidth, runs, rasterizer, style, lines);
    return lines;
}

} // namespace tw
