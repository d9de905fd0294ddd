#include "engine/backend/SdlRenderDevice.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/gfx/TextureRegistry.h"

#include <cmath>
#include <cstring>

namespace tw {
namespace {
Uint8 Byte(float channel) { return static_cast<Uint8>(std::lround(channel < 0 ? 0 : channel > 1 ? 255 : channel * 255)); }
} // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer)
    : renderer_(renderer)
{
    TextureRegistry::SetListener([this](std::uint64_t id) { Drop(id); });
}

SdlRenderDevice::~SdlRenderDevice()
{
    TextureRegistry::SetListener(nullptr);
    for (auto& [id, entry] : uploaded_) {
        SDL_DestroyTexture(entry.texture);
    }
}

Vec2 SdlRenderDevice::OutputSize() const
{
    return {static_cast<float>(area_.width), static_cast<float>(area_.height)};
}

void SdlRenderDevice::SetArea(PixelRect area) { area_ = area; }

void SdlRenderDevice::BeginFrame(Color clear)
{
    Present();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Byte(clear.r), Byte(clear.g), Byte(clear.b), Byte(clear.a));
    // The clear fills the bars too; everything after draws in the area's own pixels. SDL puts
    // the viewport back to the whole output when the window changes size, so it is set anew.
    SDL_RenderClear(renderer_);
    SDL_Rect viewport{area_.x, area_.y, area_.width, area_.height};
    SDL_RenderSetViewport(renderer_, &viewport);
}

void SdlRenderDevice::Drop(std::uint64_t textureId)
{
    auto it = uploaded_.find(textureId);
    if (it != uploaded_.end()) {
        SDL_DestroyTexture(it->second.texture);
        uploaded_.erase(it);
    }
}

SDL_Texture* SdlRenderDevice::Upload(const Texture& texture)
{
    Uploaded& entry = uploaded_[texture.id()];
    if (entry.texture && entry.revision == texture.revision()) {
        return entry.texture;
    }
    if (entry.texture && (entry.width != texture.width() || entry.height != texture.height())) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width(),
                                          texture.height());
        if (!entry.texture) {
            Log::Error(Format("Texture upload failed: {0}", SDL_GetError()));
            uploaded_.erase(texture.id());
            return nullptr;
        }
        entry.width = texture.width();
        entry.height = texture.height();
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    // Our rows run bottom-up, SDL's top-down.
    const auto& pixels = texture.pixels();
    std::size_t row = static_cast<std::size_t>(texture.width()) * 4;
    flipBuffer_.resize(pixels.size());
    for (int y = 0; y < texture.height(); ++y) {
        std::memcpy(flipBuffer_.data() + static_cast<std::size_t>(texture.height() - 1 - y) * row,
                    pixels.data() + static_cast<std::size_t>(y) * row, row);
    }
    SDL_UpdateTexture(entry.texture, nullptr, flipBuffer_.data(), static_cast<int>(row));
    SDL_SetTextureScaleMode(entry.texture,
                            texture.filter() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    entry.revision = texture.revision();
    return entry.texture;
}

void SdlRenderDevice::DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                                    const std::vector<int>& indices)
{
    if (vertices.empty() || indices.size() < 3) {
        return;
    }
    SDL_Texture* sdlTexture = texture ? Upload(*texture) : nullptr;
    if (texture && !sdlTexture) {
        return;
    }
    vertexBuffer_.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        vertexBuffer_[i] = {{v.position.x, v.position.y},
                            {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)},
                            {v.uv.x, v.uv.y}};
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    int count = static_cast<int>(indices.size() - indices.size() % 3);
    if (SDL_RenderGeometry(renderer_, sdlTexture, vertexBuffer_.data(), static_cast<int>(vertexBuffer_.size()),
                           indices.data(), count) != 0) {
        Log::Error(Format("Drawing triangles failed: {0}", SDL_GetError()));
    }
}

void SdlRenderDevice::SetClip(std::optional<PixelRect> clip)
{
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect rect{clip->x, clip->y, clip->width, clip->height};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRenderDevice::EndFrame() { unpresented_ = true; }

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
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) != 0) {
        Log::Error(Format("Reading the frame failed: {0}", SDL_GetError()));
        return false;
    }
    return true;
}

} // namespace tw
