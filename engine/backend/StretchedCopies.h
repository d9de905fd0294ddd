#pragma once

#include "engine/backend/QuadCopies.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace tw {

// Pictures stretched once to the size they are drawn at. SDL's software renderer cuts a scaled
// copy to the clip by cutting its source in whole texels, so a picture stretched from a few
// texels (a panel's middle, a backdrop) shifts, or vanishes, in a redrawn strip narrower
// than a texel's share; the stretched picture is cut pixel for pixel instead. Kept while drawn
// every frame, let go after a frame that did not draw it.
class StretchedCopies {
public:
    explicit StretchedCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~StretchedCopies();
    StretchedCopies(const StretchedCopies&) = delete;
    StretchedCopies& operator=(const StretchedCopies&) = delete;

    // Whether the copy is one SDL would cut by its source: scaled, unturned and unflipped.
    static bool CutBySource(const QuadCopy& copy);
    // The copy's source of `texture` (texture `textureId` at `revision`) stretched to the
    // whole pixels SDL lays it on, to be laid 1:1 at the copy's place; null when it cannot be
    // made (draw the copy as it is).
    SDL_Texture* Picture(SDL_Texture* texture, std::uint64_t textureId, std::uint64_t revision, const QuadCopy& copy);
    // A frame begins: what the last one did not draw is let go.
    void NextFrame();
    // The texture is gone, and so are its stretches.
    void Drop(std::uint64_t textureId);

private:
    struct Entry {
        std::uint64_t textureId, revision;
        PixelRect source;
        int width, height;
        SDL_Texture* stretched;
        bool used;
    };

    SDL_Texture* Stretch(SDL_Texture* texture, const PixelRect& source, int width, int height);

    SDL_Renderer* renderer_;
    std::vector<Entry> entries_;
};

} // namespace tw
