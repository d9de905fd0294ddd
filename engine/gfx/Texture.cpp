/*
 * Holds RGBA pixels either outright or through a painter that can make them again. Reads go
 * through EnsurePixels, which paints into a zeroed buffer when there is none; writes go through
 * Own, which also drops the painter so that ReleasePixels can no longer discard hand-made pixels.
 * Writing does not raise the revision, so a batch of writes needs an Apply after it before a
 * device uploads again.
 */
#include "engine/gfx/Texture.h"

#include "engine/gfx/TextureRegistry.h"

#include <algorithm>
#include <atomic>

namespace tw {
namespace {
std::atomic<std::uint64_t> nextTextureId{1};
}

// The buffer is sized from the clamped members, which are declared before it and so set first:
// asking for 0 x 5 gives 1 x 5 and 20 bytes.
Texture::Texture(int width, int height, FilterMode filter)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), filter_(filter),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0), id_(nextTextureId++)
{
}

Texture::~Texture() { TextureRegistry::NotifyDestroyed(id_); }

std::shared_ptr<Texture> Texture::Painted(int width, int height, FilterMode filter, Painter paint)
{
    auto texture = std::make_shared<Texture>(width, height, filter);
    texture->paint_ = std::move(paint);
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(texture->pixels_);
    return texture;
}

void Texture::EnsurePixels() const
{
    if (!pixels_.empty() || !paint_) {
        return;
    }
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    // The painter writes through the same methods as everyone else, and those call Own; this flag
    // keeps Own from destroying the painter while it runs.
    painting_ = true;
    paint_(const_cast<Texture&>(*this));
    painting_ = false;
}

void Texture::Own()
{
    EnsurePixels();
    if (!painting_) {
        paint_ = nullptr;
    }
}

void Texture::ReleasePixels() const
{
    if (paint_ && !painting_) {
        std::vector<std::uint8_t>().swap(pixels_);
    }
}

std::vector<std::uint8_t>& Texture::mutablePixels()
{
    Own();
    return pixels_;
}

void Texture::SetPixel(int x, int y, Color c)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    Own();
    auto bytes = c.ToBytes();
    // Four bytes a pixel, row by row: in a texture 4 wide, (1, 2) starts at byte (2 * 4 + 1) * 4 =
    // 36.
    std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    std::copy(bytes.begin(), bytes.end(), pixels_.begin() + static_cast<std::ptrdiff_t>(at));
}

Color Texture::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return Color::Clear();
    }
    EnsurePixels();
    std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
    return Color::FromBytes(pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]);
}

void Texture::Fill(Color c)
{
    Own();
    auto bytes = c.ToBytes();
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        std::copy(bytes.begin(), bytes.end(), pixels_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pivotX, float pivotY,
                                       float pixelsPerUnit, std::string name)
{
    auto sprite = std::make_shared<Sprite>();
    // The size is read before the pointer is moved away, and the texture must not be null.
    sprite->width = static_cast<float>(texture->width());
    sprite->height = static_cast<float>(texture->height());
    sprite->texture = std::move(texture);
    sprite->pivotX = pivotX;
    sprite->pivotY = pivotY;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->name = std::move(name);
    return sprite;
}

} // namespace tw
