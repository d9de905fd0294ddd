#pragma once

#include "engine/gfx/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tw {

enum class FilterMode { Point, Bilinear };

// RGBA pixels made or loaded at run time. Row 0 is the bottom row, as in the game's pictures;
// the renderer flips when it uploads. A device re-uploads when `revision` changes.
class Texture {
public:
    // Writes every pixel of a texture it is given; the same each time it is called.
    using Painter = std::function<void(Texture&)>;

    Texture(int width, int height, FilterMode filter = FilterMode::Bilinear);
    // Pixels made by `paint` when first read, so a picture never shown costs no memory; a
    // device that holds its own copy may let them go (ReleasePixels), and a later read paints
    // them again. Written by anything else, the texture keeps its pixels from then on.
    static std::shared_ptr<Texture> Painted(int width, int height, FilterMode filter, Painter paint);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filter() const { return filter_; }
    void SetFilter(FilterMode filter) { filter_ = filter; ++revision_; }

    // Out-of-range coordinates are ignored on write and read as clear (edges clamp when drawn).
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;
    void Fill(Color c);
    // Marks the pixels as changed so the next frame uploads them.
    void Apply() { ++revision_; }

    // RGBA8, bottom row first.
    const std::vector<std::uint8_t>& pixels() const
    {
        EnsurePixels();
        return pixels_;
    }
    std::vector<std::uint8_t>& mutablePixels();
    // Lets the pixels of a painted texture go until they are read again; others are kept.
    void ReleasePixels() const;
    std::uint64_t revision() const { return revision_; }
    std::uint64_t id() const { return id_; }

private:
    void EnsurePixels() const;
    // About to be written by hand: the painter no longer tells what the pixels are.
    void Own();

    int width_, height_;
    FilterMode filter_;
    mutable std::vector<std::uint8_t> pixels_; // empty while a painted texture has let them go
    Painter paint_;
    mutable bool painting_ = false;
    std::uint64_t revision_ = 1;
    std::uint64_t id_;
};

// A rectangle of a texture with a pivot, as drawn by sprite renderers and images.
struct Sprite {
    std::shared_ptr<Texture> texture;
    // In texture pixels, origin bottom-left.
    float x = 0, y = 0, width = 0, height = 0;
    // 0..1 within the rectangle; (0.5, 0.5) is the centre.
    float pivotX = 0.5f, pivotY = 0.5f;
    // How many texture pixels make one world unit.
    float pixelsPerUnit = 100;
    std::string name;

    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pivotX = 0.5f, float pivotY = 0.5f,
                                          float pixelsPerUnit = 100, std::string name = {});
};

} // namespace tw
