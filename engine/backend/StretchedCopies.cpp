/*
 * Keeps textures already stretched to their drawn size, so that a scaled copy can be laid down
 * 1:1. Picture looks for an entry matching the texture, revision, source and whole-pixel size, and
 * has Stretch render one when there is none. Each use marks the entry, and NextFrame destroys the
 * unmarked ones and clears the marks on the rest. The cache owns the textures it returns, so
 * callers must not destroy them or hold them past NextFrame or Drop.
 */
#include "engine/backend/StretchedCopies.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace tw {

StretchedCopies::~StretchedCopies()
{
    // The renderer must still exist here, because destroying an SDL renderer frees its textures as
    // well.
    for (const Entry& entry : entries_) {
        SDL_DestroyTexture(entry.stretched);
    }
}

bool StretchedCopies::CutBySource(const QuadCopy& copy)
{
    // Sizes are compared after truncation, as SDL draws them: a 64-texel source at 64.9 pixels
    // counts as unscaled, at 65.0 as scaled.
    return copy.degrees == 0 && !copy.flipX && !copy.flipY &&
           (static_cast<int>(copy.width) != copy.source.width || static_cast<int>(copy.height) != copy.source.height);
}

SDL_Texture* StretchedCopies::Picture(SDL_Texture* texture, std::uint64_t textureId, std::uint64_t revision,
                                      const QuadCopy& copy)
{
    // SDL lays a copy on the output's pixels by cutting its size's fractions off.
    const int width = static_cast<int>(copy.width), height = static_cast<int>(copy.height);
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    const PixelRect& s = copy.source;
    // The revision is part of the match, so a changed texture gets a new stretch, while the old
    // one goes unused and is let go by NextFrame.
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.textureId == textureId && e.revision == revision && e.source.x == s.x && e.source.y == s.y &&
               e.source.width == s.width && e.source.height == s.height && e.width == width && e.height == height;
    });
    if (it == entries_.end()) {
        SDL_Texture* stretched = Stretch(texture, s, width, height);
        if (!stretched) {
            return nullptr;
        }
        entries_.push_back({textureId, revision, s, width, height, stretched, false});
        // push_back may move the vector's storage, so the iterator is taken anew.
        it = entries_.end() - 1;
    }
    it->used = true;
    return it->stretched;
}

SDL_Texture* StretchedCopies::Stretch(SDL_Texture* texture, const PixelRect& source, int width, int height)
{
    // In the picture's own format, so that laying it down blends just as a scaled copy does.
    Uint32 format = SDL_PIXELFORMAT_RGBA32;
    SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr);
    SDL_Texture* stretched = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!stretched) {
        Log::Error(Format("Stretching a picture failed: {0}", SDL_GetError()));
        return nullptr;
    }
    // Drawing into the picture takes the renderer's target, viewport and clip for a moment.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect viewport{}, clip{};
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    bool drawn = SDL_SetRenderTarget(renderer_, stretched) == 0;
    if (drawn) {
        // The texels themselves, unblended: the colour and the blend come when it is laid down.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        const SDL_Rect from{source.x, source.y, source.width, source.height};
        // The null destination fills the whole target, and with blending off every pixel is
        // overwritten, so the new texture needs no clearing first.
        drawn = SDL_RenderCopy(renderer_, texture, &from, nullptr) == 0;
        // Only the blend mode is put back. The colour and alpha mods stay at 255, so a caller that
        // draws `texture` itself afterwards has to set its own.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    // The target goes back first, because switching targets changes the viewport and clip that the
    // next two calls restore.
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetViewport(renderer_, &viewport);
    // Null turns clipping off. Passing the empty rectangle read from an unclipped renderer would
    // turn it on instead.
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    if (!drawn) {
        Log::Error(Format("Stretching a picture failed: {0}", SDL_GetError()));
        SDL_DestroyTexture(stretched);
        return nullptr;
    }
    SDL_SetTextureBlendMode(stretched, SDL_BLENDMODE_BLEND);
    return stretched;
}

void StretchedCopies::NextFrame()
{
    std::erase_if(entries_, [](Entry& entry) {
        if (!entry.used) {
            SDL_DestroyTexture(entry.stretched);
            return true;
        }
        // An entry drawn in frame 1 is unmarked as frame 2 begins; if frame 2 does not draw it, it
        // is destroyed as frame 3 begins.
        entry.used = false;
        return false;
    });
}

void StretchedCopies::Drop(std::uint64_t textureId)
{
    std::erase_if(entries_, [textureId](const Entry& entry) {
        if (entry.textureId != textureId) {
            return false;
        }
        SDL_DestroyTexture(entry.stretched);
        return true;
    });
}

} // namespace tw
