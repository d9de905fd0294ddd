/*
 * Moves pictures between files and memory through SDL surfaces. SavePng wraps the caller's pixels
 * in a surface without copying them, while LoadImage decodes a file, converts it to RGBA bytes and
 * copies it row by row, bottom row first, into a new texture. Both log a failure and report it
 * through their result.
 */
#include "engine/backend/Images.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace tw {

bool SavePng(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba, int width, int height)
{
    // The buffer may be longer than the picture but not shorter: 540x960 needs 2,073,600 bytes.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Error(Format("Screenshot not saved, bad picture size {0}x{1}: {2}", width, height, path.string()));
        return false;
    }
    // SDL only reads the pixels; the cast is for its C interface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    bool ok = surface && IMG_SavePNG(surface, path.string().c_str()) == 0;
    if (!ok) {
        Log::Error(Format("Screenshot not saved: {0}: {1}", path.string(), SDL_GetError()));
    }
    // This frees the surface alone; the pixels still belong to `rgba`. A null surface is accepted.
    SDL_FreeSurface(surface);
    return ok;
}

std::shared_ptr<Texture> LoadImage(const std::filesystem::path& path, FilterMode filter)
{
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    // Whatever format the file had, the copy below can then count on four bytes per texel in r, g,
    // b, a order.
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error(Format("Image not loaded: {0}: {1}", path.string(), IMG_GetError()));
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, filter);
    auto& pixels = texture->mutablePixels();
    // Source rows are stepped by the surface's pitch, which may include padding; the texture's
    // rows are packed.
    std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // The file's top row becomes the texture's last row.
        std::memcpy(pixels.data() + static_cast<std::size_t>(rgba->h - 1 - y) * row,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch), row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    texture->Apply();
    return texture;
}

} // namespace tw
