/*
 * Measures a line of UTF-8 text and draws it into a texture with SDL_ttf. Both jobs start alike:
 * FacesFor picks and sizes a Latin and a fallback face through Open, and SplitRuns walks the text
 * by code point, cutting it where the face changes. Measuring adds up the widths of the runs, and
 * drawing takes that sum as the texture's width. Opened faces are shared between calls and resized
 * in place, so a face pointer keeps its size only until the same face is asked for at another one.
 */
#include "engine/backend/SdlTextRasterizer.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

constexpr int MinSize = 1, MaxSize = 512;

// The next code point of UTF-8 text at `at`, advancing it; a broken sequence reads as U+FFFD.
char32_t NextCodePoint(std::string_view s, std::size_t& at)
{
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byte(at);
    // The lead byte's high bits tell how many bytes follow; -1 marks a stray continuation byte or
    // an invalid lead. For E4 BD A0 extra is 2, the lead keeps its low four bits (4), and the two
    // six-bit steps give 0x13D and then 0x4F60.
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    // A sequence cut off by the end of the text gives up only its lead byte. Here and below `at`
    // moves by at least one, which is what ends the loop in SplitRuns; on entry it must be less
    // than s.size().
    if (extra < 0 || at + static_cast<std::size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) {
        ++at;
        return extra == 0 ? lead : U'\uFFFD';
    }
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) {
            // The offending byte is left unread, since it may start a character: in C3 41 the 'A'
            // still follows the replacement character.
            at += static_cast<std::size_t>(i);
            return U'\uFFFD';
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    at += static_cast<std::size_t>(extra) + 1;
    return cp;
}

int PixelSize(const FontStyle& style)
{
    // NaN and infinity cannot be rounded to an integer, so they take a fixed size. Otherwise 23.5
    // gives 24, and 0.2 rounds to 0 and is raised to 1.
    if (!std::isfinite(style.size)) {
        return 40;
    }
    return std::clamp(static_cast<int>(std::lround(style.size)), MinSize, MaxSize);
}

} // namespace

SdlTextRasterizer::SdlTextRasterizer(FontFaces faces) : paths_(std::move(faces))
{
    ready_ = TTF_Init() == 0;
    if (!ready_) {
        Log::Error(Format("Text rendering unavailable: {0}", TTF_GetError()));
    }
}

SdlTextRasterizer::~SdlTextRasterizer()
{
    // Faces must be closed before TTF_Quit shuts down the library they belong to. Entries for
    // files that did not open hold null.
    for (auto& [key, face] : fonts_) {
        TTF_Font* font = face.font;
        if (font) {
            TTF_CloseFont(font);
        }
    }
    if (ready_) {
        TTF_Quit();
    }
}

TTF_Font* SdlTextRasterizer::Open(const std::string& path, int size, bool bold)
{
    // The style is set on the face itself, so the plain and the emboldened fallback need an entry
    // each even though they share a file.
    auto key = std::make_pair(path, bold);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        TTF_Font* font = nullptr;
        if (ready_ && !failed_.contains(path)) {
            font = TTF_OpenFont(path.c_str(), size);
            if (!font) {
                failed_.insert(path);
                Log::Error(Format("Font not opened, using the other face: {0}: {1}", path, TTF_GetError()));
            }
        }
        // A null face is stored too, so a failed open is not repeated on every call. failed_ goes
        // by path alone, which also spares the other bold key a second attempt and log line.
        it = fonts_.emplace(key, OpenFace{font, size}).first;
    }
    OpenFace& face = it->second;
    // One face per file at whatever size is asked: a face open per size holds the Chinese
    // face's tables many times over.
    if (face.font && face.size != size && TTF_SetFontSize(face.font, size) == 0) {
        // Recorded only on success, so a failed resize is tried again on the next call.
        face.size = size;
    }
    return face.font;
}

SdlTextRasterizer::Faces SdlTextRasterizer::FacesFor(const FontStyle& style)
{
    int size = PixelSize(style);
    TTF_Font* latin = Open(style.bold ? paths_.bold : paths_.regular, size, false);
    if (!latin && style.bold) {
        latin = Open(paths_.regular, size, false);
    }
    // The fallback face has no bold cut of its own, so it is emboldened.
    TTF_Font* other = Open(paths_.fallback, size, style.bold);
    if (other && style.bold && TTF_GetFontStyle(other) != TTF_STYLE_BOLD) {
        TTF_SetFontStyle(other, TTF_STYLE_BOLD);
    }
    // Each slot borrows the other face when its own is missing. Primary is therefore null only
    // when both are, and SplitRuns need check no more than that.
    return {latin ? latin : other, other ? other : latin};
}

std::vector<SdlTextRasterizer::Run> SdlTextRasterizer::SplitRuns(std::string_view utf8, const Faces& faces)
{
    std::vector<Run> runs;
    if (!faces.primary) {
        return runs;
    }
    for (std::size_t at = 0; at < utf8.size();) {
        std::size_t start = at;
        char32_t cp = NextCodePoint(utf8, at);
        // Line breaks are dropped without ending the run, as the result is a single line.
        if (cp == U'\n' || cp == U'\r') {
            continue;
        }
        TTF_Font* font = faces.primary;
        // A character that neither face has stays with the primary face, which draws its
        // missing-glyph mark.
        if (!TTF_GlyphIsProvided32(faces.primary, cp) && TTF_GlyphIsProvided32(faces.secondary, cp)) {
            font = faces.secondary;
        }
        if (runs.empty() || runs.back().font != font) {
            runs.push_back({font, {}});
        }
        // Broken bytes are swapped for the encoded U+FFFD, so that SDL_ttf is handed the same
        // character the face was chosen for.
        if (cp == U'\uFFFD' && utf8.substr(start, at - start) != "\xEF\xBF\xBD") {
            runs.back().text += "\xEF\xBF\xBD";
        } else {
            runs.back().text += utf8.substr(start, at - start);
        }
    }
    return runs;
}

float SdlTextRasterizer::MeasureWidth(std::string_view utf8, const FontStyle& style)
{
    int total = 0;
    for (const Run& run : SplitRuns(utf8, FacesFor(style))) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(run.font, run.text.c_str(), &w, &h) == 0) {
            total += w;
        }
    }
    return static_cast<float>(total);
}

float SdlTextRasterizer::LineHeight(const FontStyle& style)
{
    Faces faces = FacesFor(style);
    return faces.primary ? static_cast<float>(TTF_FontLineSkip(faces.primary)) : static_cast<float>(PixelSize(style));
}

std::shared_ptr<Texture> SdlTextRasterizer::RenderLine(std::string_view utf8, const FontStyle& style)
{
    Faces faces = FacesFor(style);
    std::vector<Run> runs = SplitRuns(utf8, faces);
    // This asks for the faces again, but in the same style, so those held in `runs` stay at the
    // right size.
    int width = static_cast<int>(std::ceil(MeasureWidth(utf8, style)));
    int height = static_cast<int>(LineHeight(style));
    auto texture = std::make_shared<Texture>(std::max(width, 1), std::max(height, 1), FilterMode::Bilinear);
    if (runs.empty()) {
        return texture;
    }
    int baseline = TTF_FontAscent(faces.primary);
    auto& pixels = texture->mutablePixels();
    int texW = texture->width(), texH = texture->height();
    int penX = 0;
    for (const Run& run : runs) {
        int advance = 0, ignored = 0;
        TTF_SizeUTF8(run.font, run.text.c_str(), &advance, &ignored);
        SDL_Surface* drawn = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
        SDL_Surface* rgba = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        SDL_FreeSurface(drawn);
        if (!rgba) {
            Log::Error(Format("Text not drawn: {0}", TTF_GetError()));
            // The pen still moves on, so the later runs keep their measured places and a gap is
            // left here.
            penX += advance;
            continue;
        }
        // With ascents of 30 for the primary face and 34 for this one, top is -4: the baselines
        // meet and the run's first four rows fall outside the texture and are skipped.
        int top = baseline - TTF_FontAscent(run.font); // line row where this run's surface starts
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
            int row = top + y;
            if (row < 0 || row >= texH) {
                continue;
            }
            const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch);
            // Texture rows count from the bottom.
            std::size_t dstRow = static_cast<std::size_t>(texH - 1 - row) * static_cast<std::size_t>(texW) * 4;
            for (int x = 0; x < rgba->w; ++x) {
                int col = penX + x;
                std::uint8_t alpha = src[x * 4 + 3];
                if (col < 0 || col >= texW || alpha == 0) {
                    continue;
                }
                std::uint8_t* dst = pixels.data() + dstRow + static_cast<std::size_t>(col) * 4;
                dst[0] = dst[1] = dst[2] = 255;
                // The larger alpha wins, so where two runs overlap neither wipes out the other's
                // edge.
                dst[3] = std::max(dst[3], alpha);
            }
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        penX += advance;
    }
    texture->Apply();
    return texture;
}

} // namespace tw
