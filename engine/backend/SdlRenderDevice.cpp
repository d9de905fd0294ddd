/*
 * Draws textured and coloured triangles through an SDL renderer and, where it can, redraws only
 * the part of a frame that changed. Begin first shows the previous frame, then chooses between
 * drawing on the window and drawing into picture_, a texture that keeps the last frame; EndFrame
 * copies that texture to the window. The frame stays unshown until Present or the next Begin, and
 * ReadPixels must be called in that gap. redrawn_, clip_ and clippedAway_ carry the limits of the
 * current frame to each draw, and uploaded_ caches a texture by id and revision.
 */
#include "engine/backend/SdlRenderDevice.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/gfx/TextureRegistry.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tw {
namespace {
// Rounds to nearest: 0.5 is 127.5 and becomes 128. Values outside 0 to 1 are held to the ends, so
// the cast can't wrap.
Uint8 Byte(float channel) { return static_cast<Uint8>(std::lround(channel < 0 ? 0 : channel > 1 ? 255 : channel * 255)); }

// {0, 0, 10, 10} and {8, 8, 10, 10} give {8, 8, 2, 2}. Rectangles that merely touch share no pixel
// and give nothing.
std::optional<PixelRect> Intersect(const PixelRect& a, const PixelRect& b)
{
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 <= x0 || y1 <= y0) {
        return std::nullopt;
    }
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}
} // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : renderer_(renderer), stretched_(renderer)
{
    SDL_RendererInfo info{};
    // The software renderer draws into memory that still holds the last frame after it is shown,
    // so it needs no picture_.
    windowKeepsPicture_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    TextureRegistry::SetListener([this](std::uint64_t id) { Drop(id); });
}

SdlRenderDevice::~SdlRenderDevice()
{
    // The listener holds this, so it goes first; a texture dropped later must not reach a device
    // that is gone. The renderer isn't owned here but must still be alive for the textures to be
    // destroyed.
    TextureRegistry::SetListener(nullptr);
    for (auto& [id, entry] : uploaded_) {
        SDL_DestroyTexture(entry.texture);
    }
    if (picture_) {
        SDL_DestroyTexture(picture_);
    }
}

Vec2 SdlRenderDevice::OutputSize() const
{
    return {static_cast<float>(area_.width), static_cast<float>(area_.height)};
}

// Only recorded here. The viewport and the size of picture_ follow when the next frame begins.
void SdlRenderDevice::SetArea(PixelRect area) { area_ = area; }

void SdlRenderDevice::BeginFrame(Color clear) { Begin(clear, std::nullopt); }

void SdlRenderDevice::BeginPartialFrame(Color clear, PixelRect changed) { Begin(clear, changed); }

// Makes picture_ match the area's size and directs drawing into it. On false, drawing stays on the
// window and the caller draws the whole frame there.
bool SdlRenderDevice::TargetPicture()
{
    int width = 0, height = 0;
    if (picture_ && (SDL_QueryTexture(picture_, nullptr, nullptr, &width, &height) != 0 || width != area_.width ||
                     height != area_.height)) {
        SDL_DestroyTexture(picture_);
        picture_ = nullptr;
    }
    if (!picture_ && SDL_RenderTargetSupported(renderer_) && area_.width > 0 && area_.height > 0) {
        // The window's own pixel format, which copies fastest.
        picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, area_.width,
                                     area_.height);
        // A new texture has no defined contents, so the next frame has to fill all of it.
        pictureKept_ = false;
        if (picture_) {
            // Shown pixel for pixel: the plainest copy there is.
            SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(picture_, SDL_ScaleModeNearest);
        }
    }
    return picture_ && SDL_SetRenderTarget(renderer_, picture_) == 0;
}

// A change counts as small up to a quarter of the area: in 800 x 600, a 400 x 300 change gives
// 120000 * 4 = 480000, which just passes. The products are taken in long long so that they can't
// overflow an int.
void SdlRenderDevice::Begin(Color clear, std::optional<PixelRect> changed)
{
    // Has to come before any drawing, which would otherwise spoil the finished frame still waiting
    // to be shown.
    Present();
    stretched_.NextFrame();
    clear_ = clear;
    clip_.reset();
    clippedAway_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    // ClearRedrawn clears with a filled rectangle, which would blend a translucent clear colour
    // over the old pixels instead of replacing them.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Byte(clear.r), Byte(clear.g), Byte(clear.b), Byte(clear.a));
    // Showing the kept picture costs a copy of all of it, which pays only when little changed;
    // a frame that changes much is drawn straight on the window, and the picture is made anew
    // at the next small change.
    const bool small = changed && static_cast<long long>(changed->width) * changed->height * 4 <=
                                      static_cast<long long>(area_.width) * area_.height;
    if (windowKeepsPicture_) {
        BeginOnWindow(small ? changed : std::nullopt);
        return;
    }
    if (!small || !TargetPicture()) {
        // This frame goes past picture_, which is now out of date and can't serve as the base of a
        // partial redraw.
        pictureKept_ = false;
        DrawWhole();
        return;
    }
    // When the picture holds no earlier frame, even a small change redraws it all: redrawn_ stays
    // empty and Touches lets everything through.
    redrawn_ = pictureKept_ && changed ? changed : std::nullopt;
    // The clip lifted above was the window's; a render target has its own.
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (!redrawn_) {
        SDL_RenderClear(renderer_);
        return;
    }
    ClearRedrawn();
}

void SdlRenderDevice::BeginOnWindow(std::optional<PixelRect> changed)
{
    // The window's pixels are only as good as the last frame drawn at this size.
    const bool kept = pictureKept_ && keptArea_.x == area_.x && keptArea_.y == area_.y &&
                      keptArea_.width == area_.width && keptArea_.height == area_.height;
    // After a move or resize the old pixels lie in the wrong place, so the whole frame is drawn.
    if (!changed || !kept) {
        DrawWhole();
        return;
    }
    // The changed rectangle is in the area's own pixels, so the viewport must be set before
    // ClearRedrawn uses it.
    SDL_Rect viewport{area_.x, area_.y, area_.width, area_.height};
    SDL_RenderSetViewport(renderer_, &viewport);
    redrawn_ = changed;
    ClearRedrawn();
}

void SdlRenderDevice::DrawWhole()
{
    // The clear fills the bars too; everything after draws in the area's own pixels. SDL puts
    // the viewport back to the whole output when the window changes size, so it is set anew.
    redrawn_.reset();
    SDL_RenderClear(renderer_);
    SDL_Rect viewport{area_.x, area_.y, area_.width, area_.height};
    SDL_RenderSetViewport(renderer_, &viewport);
}

// SDL_RenderClear ignores the clip and would wipe the pixels being kept, so only the changed
// rectangle is filled. The clip then holds later drawing to the same part.
void SdlRenderDevice::ClearRedrawn()
{
    SDL_Rect rect{redrawn_->x, redrawn_->y, redrawn_->width, redrawn_->height};
    SDL_RenderSetClipRect(renderer_, &rect);
    SDL_RenderFillRect(renderer_, &rect);
}

// Called by the registry's listener. Stretched pictures made from the texture go along with it.
void SdlRenderDevice::Drop(std::uint64_t textureId)
{
    stretched_.Drop(textureId);
    auto it = uploaded_.find(textureId);
    if (it != uploaded_.end()) {
        SDL_DestroyTexture(it->second.texture);
        uploaded_.erase(it);
    }
}

SDL_Texture* SdlRenderDevice::Upload(const Texture& texture)
{
    // Creates an empty entry for a new id, so a failed creation below has to erase it again.
    Uploaded& entry = uploaded_[texture.id()];
    // An unchanged revision returns before the pixels are read, as they were released after the
    // last upload.
    if (entry.texture && entry.revision == texture.revision()) {
        return entry.texture;
    }
    // An SDL texture can't change size; one of the same size is simply filled again.
    if (entry.texture && (entry.width != texture.width() || entry.height != texture.height())) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width(),
                                          texture.height());
        if (!entry.texture) {
            Log::Error(Format("Texture upload failed: {0}", SDL_GetError()));
            // The reference entry is invalid from here on. The pixels haven't been released, so
            // the next draw can try again.
            uploaded_.erase(texture.id());
            return nullptr;
        }
        entry.width = texture.width();
        entry.height = texture.height();
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    // Our rows run bottom-up, SDL's top-down. The flipped copy lives only for the upload: a
    // buffer kept for the next one would hold the largest texture's size for good.
    const auto& pixels = texture.pixels();
    std::size_t row = static_cast<std::size_t>(texture.width()) * 4;
    std::vector<std::uint8_t> flipped(pixels.size());
    for (int y = 0; y < texture.height(); ++y) {
        // In a texture three rows high, row 0 goes to row 2, row 1 stays and row 2 goes to row 0.
        std::memcpy(flipped.data() + static_cast<std::size_t>(texture.height() - 1 - y) * row,
                    pixels.data() + static_cast<std::size_t>(y) * row, row);
    }
    SDL_UpdateTexture(entry.texture, nullptr, flipped.data(), static_cast<int>(row));
    SDL_SetTextureScaleMode(entry.texture,
                            texture.filter() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    entry.revision = texture.revision();
    // The device's copy is the one drawn from now on.
    texture.ReleasePixels();
    return entry.texture;
}

void SdlRenderDevice::DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                                    const std::vector<int>& indices)
{
    // The emptiness test must come before Touches, which reads the first vertex.
    if (vertices.empty() || indices.size() < 3 || clippedAway_ || !Touches(vertices)) {
        return;
    }
    SDL_Texture* sdlTexture = texture ? Upload(*texture) : nullptr;
    // Going on with a null texture would draw the shape in plain colour.
    if (texture && !sdlTexture) {
        return;
    }
    // Crisp pictures are drawn as triangles, but for one cut at the edge of the part drawn:
    // that one too must come out as when drawn whole.
    if (windowKeepsPicture_ && texture &&
        AsQuadCopies(vertices, indices, texture->width(), texture->height(), copies_) &&
        (texture->filter() == FilterMode::Bilinear ||
         std::any_of(copies_.begin(), copies_.end(), [this](const QuadCopy& copy) { return CutWhenDrawn(copy); }))) {
        // Uses the copies_ that AsQuadCopies has just filled: smooth textures always come this
        // way, crisp ones only when a copy is cut.
        DrawCopies(sdlTexture, *texture);
        return;
    }
    const std::vector<Vertex>* drawn = &vertices;
    if (windowKeepsPicture_ && !texture) {
        // The caller's vertices are const, so edges are moved in a member copy whose storage is
        // reused from draw to draw.
        snapped_ = vertices;
        SnapUprightEdges(snapped_, indices);
        drawn = &snapped_;
    }
    vertexBuffer_.resize(drawn->size());
    for (std::size_t i = 0; i < drawn->size(); ++i) {
        const Vertex& v = (*drawn)[i];
        vertexBuffer_[i] = {{v.position.x, v.position.y},
                            {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)},
                            {v.uv.x, v.uv.y}};
    }
    // Begin left blending off for the clear. This mode governs shapes without a texture; textured
    // ones use the mode set on the texture in Upload.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // SDL wants whole triangles, so 8 indices are drawn as 6.
    int count = static_cast<int>(indices.size() - indices.size() % 3);
    if (SDL_RenderGeometry(renderer_, sdlTexture, vertexBuffer_.data(), static_cast<int>(vertexBuffer_.size()),
                           indices.data(), count) != 0) {
        Log::Error(Format("Drawing triangles failed: {0}", SDL_GetError()));
    }
}

void SdlRenderDevice::DrawCopies(SDL_Texture* sdlTexture, const Texture& texture)
{
    for (QuadCopy& copy : copies_) {
        // A crisp picture is drawn here only when cut, and must stay where its triangles lie.
        if (texture.filter() == FilterMode::Bilinear) {
            SnapUprightEdges(copy);
        }
        SDL_Texture* drawnTexture = sdlTexture;
        SDL_Rect source{copy.source.x, copy.source.y, copy.source.width, copy.source.height};
        SDL_FRect target{copy.x, copy.y, copy.width, copy.height};
        if (CutWhenDrawn(copy)) {
            // The stretched picture is already at its final size, so it is copied whole and pixel
            // for pixel, and the clip can cut it without changing how it is scaled. If none can be
            // had, the plain copy is drawn.
            if (SDL_Texture* stretched = stretched_.Picture(sdlTexture, texture.id(), texture.revision(), copy)) {
                drawnTexture = stretched;
                source = {0, 0, static_cast<int>(copy.width), static_cast<int>(copy.height)};
                target.w = static_cast<float>(source.w);
                target.h = static_cast<float>(source.h);
            }
        }
        // Colour and alpha are state of the texture, not of the call, so each copy sets its own.
        SDL_SetTextureColorMod(drawnTexture, Byte(copy.color.r), Byte(copy.color.g), Byte(copy.color.b));
        SDL_SetTextureAlphaMod(drawnTexture, Byte(copy.color.a));
        const int flip = (copy.flipX ? SDL_FLIP_HORIZONTAL : 0) | (copy.flipY ? SDL_FLIP_VERTICAL : 0);
        // The null centre makes SDL turn the picture about the middle of its target.
        if (SDL_RenderCopyExF(renderer_, drawnTexture, &source, &target, copy.degrees, nullptr,
                              static_cast<SDL_RendererFlip>(flip)) != 0) {
            Log::Error(Format("Drawing a picture failed: {0}", SDL_GetError()));
        }
    }
    // Triangles take their colour from their points alone.
    SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdlTexture, 255);
}

bool SdlRenderDevice::CutWhenDrawn(const QuadCopy& copy) const
{
    if (!StretchedCopies::CutBySource(copy)) {
        return false;
    }
    // The part SDL draws in: the frame's clip within the part being redrawn.
    std::optional<PixelRect> drawn = clip_ && redrawn_ ? Intersect(*clip_, *redrawn_) : clip_ ? clip_ : redrawn_;
    // With a clip of {0, 0, 100, 100}, a copy at x 90 and 20 wide ends at 110 and is cut; one
    // ending at exactly 100 isn't. Without a clip or a partial redraw nothing counts as cut.
    return drawn && (copy.x < static_cast<float>(drawn->x) || copy.y < static_cast<float>(drawn->y) ||
                     copy.x + copy.width > static_cast<float>(drawn->x + drawn->width) ||
                     copy.y + copy.height > static_cast<float>(drawn->y + drawn->height));
}

// Compares the vertices' bounding box with the redrawn part, edges included. It may let through a
// shape that misses that part, but doesn't skip one that reaches it.
bool SdlRenderDevice::Touches(const std::vector<Vertex>& vertices) const
{
    if (!redrawn_) {
        return true;
    }
    float minX = vertices[0].position.x, maxX = minX, minY = vertices[0].position.y, maxY = minY;
    for (const Vertex& v : vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    const PixelRect& r = *redrawn_;
    return maxX >= static_cast<float>(r.x) && minX <= static_cast<float>(r.x + r.width) &&
           maxY >= static_cast<float>(r.y) && minY <= static_cast<float>(r.y + r.height);
}

void SdlRenderDevice::SetClip(std::optional<PixelRect> clip)
{
    clip_ = clip;
    std::optional<PixelRect> rect = clip;
    // During a partial frame the caller's clip can only narrow the redrawn part: {0, 0, 50, 50}
    // within {40, 40, 20, 20} leaves {40, 40, 10, 10}. Removing the clip falls back to that part,
    // not to the whole output, so kept pixels stay untouched.
    if (clip && redrawn_) {
        rect = Intersect(*clip, *redrawn_);
    } else if (!clip) {
        rect = redrawn_;
    }
    // SDL takes an empty rectangle for no clip at all, so an empty one draws nothing instead.
    clippedAway_ = clip && (!rect || rect->width <= 0 || rect->height <= 0);
    // Lifting SDL's clip lets nothing through when all is clipped away, because DrawTriangles
    // returns early on clippedAway_.
    if (!rect || clippedAway_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect sdlRect{rect->x, rect->y, rect->width, rect->height};
    SDL_RenderSetClipRect(renderer_, &sdlRect);
}

void SdlRenderDevice::EndFrame()
{
    unpresented_ = true;
    if (windowKeepsPicture_) {
        pictureKept_ = true;
        // Remembered so that BeginOnWindow can tell whether the pixels still lie where the area
        // is.
        keptArea_ = area_;
        return;
    }
    // A frame drawn straight on the window needs no copy. The second test covers the case where
    // both are null and so compare equal.
    if (SDL_GetRenderTarget(renderer_) != picture_ || !picture_) {
        return;
    }
    pictureKept_ = true;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Byte(clear_.r), Byte(clear_.g), Byte(clear_.b), Byte(clear_.a));
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // The window's old contents can't be relied on after a present, so the bars are painted again
    // with each copied frame. An area that fills the output has none.
    if (area_.x != 0 || area_.y != 0 || area_.width != width || area_.height != height) {
        SDL_RenderClear(renderer_); // the bars
    }
    SDL_Rect viewport{area_.x, area_.y, area_.width, area_.height};
    // The copy below has no target rectangle and so fills the viewport; ReadPixels takes its part
    // of the window from it too.
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
}

// Shows a finished frame once: a second call, or the one in Begin after an explicit Present, does
// nothing.
void SdlRenderDevice::Present()
{
    if (unpresented_) {
        unpresented_ = false;
        SDL_RenderPresent(renderer_);
    }
}

bool SdlRenderDevice::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height)
{
    if (!unpresented_) {
        Log::Error("Reading the frame failed: it has already been shown");
        return false;
    }
    // Without a rectangle SDL reads the viewport, which is the game's area.
    width = area_.width;
    height = area_.height;
    if (width <= 0 || height <= 0) {
        return false;
    }
    // Rows are packed without padding, width * 4 bytes each, and come top row first, the reverse
    // of a Texture's order.
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) != 0) {
        Log::Error(Format("Reading the frame failed: {0}", SDL_GetError()));
        return false;
    }
    return true;
}

} // namespace tw
