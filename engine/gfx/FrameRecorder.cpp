#include "engine/gfx/FrameRecorder.h"

#include <algorithm>

namespace tw {
namespace {

bool SameClip(const std::optional<PixelRect>& a, const std::optional<PixelRect>& b)
{
    if (a.has_value() != b.has_value()) {
        return false;
    }
    return !a || (a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height);
}

bool SameVertex(const Vertex& a, const Vertex& b)
{
    return a.position.x == b.position.x && a.position.y == b.position.y && a.uv.x == b.uv.x && a.uv.y == b.uv.y &&
           a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a;
}

} // namespace

bool FrameRecorder::Recording::operator==(const Recording& other) const
{
    if (clear.r != other.clear.r || clear.g != other.clear.g || clear.b != other.clear.b ||
        clear.a != other.clear.a || calls.size() != other.calls.size() || vertices.size() != other.vertices.size() ||
        indices != other.indices) {
        return false;
    }
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const Call& a = calls[i];
        const Call& b = other.calls[i];
        // Textures by identity and revision: a texture drawn again after its pixels changed is
        // a change, and a new texture at a freed one's address is not the same texture.
        if (a.isClip != b.isClip || (a.texture == nullptr) != (b.texture == nullptr) || a.textureId != b.textureId ||
            a.revision != b.revision || !SameClip(a.clip, b.clip) || a.vertexCount != b.vertexCount ||
            a.indexCount != b.indexCount) {
            return false;
        }
    }
    return std::equal(vertices.begin(), vertices.end(), other.vertices.begin(), SameVertex);
}

void FrameRecorder::BeginFrame(Color clear)
{
    now_.clear = clear;
    now_.calls.clear();
    now_.vertices.clear();
    now_.indices.clear();
}

void FrameRecorder::DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                                  const std::vector<int>& indices)
{
    now_.calls.push_back({false, texture, texture ? texture->id() : 0, texture ? texture->revision() : 0, std::nullopt,
                          now_.vertices.size(), vertices.size(), now_.indices.size(), indices.size()});
    now_.vertices.insert(now_.vertices.end(), vertices.begin(), vertices.end());
    now_.indices.insert(now_.indices.end(), indices.begin(), indices.end());
}

void FrameRecorder::SetClip(std::optional<PixelRect> clip)
{
    now_.calls.push_back({true, nullptr, 0, 0, clip, 0, 0, 0, 0});
}

bool FrameRecorder::Changed() const { return stale_ || !(now_ == shown_); }

void FrameRecorder::Play()
{
    target_->BeginFrame(now_.clear);
    for (const Call& call : now_.calls) {
        if (call.isClip) {
            target_->SetClip(call.clip);
            continue;
        }
        vertices_.assign(now_.vertices.begin() + static_cast<std::ptrdiff_t>(call.firstVertex),
                         now_.vertices.begin() + static_cast<std::ptrdiff_t>(call.firstVertex + call.vertexCount));
        indices_.assign(now_.indices.begin() + static_cast<std::ptrdiff_t>(call.firstIndex),
                        now_.indices.begin() + static_cast<std::ptrdiff_t>(call.firstIndex + call.indexCount));
        target_->DrawTriangles(call.texture, vertices_, indices_);
    }
    target_->EndFrame();
    std::swap(now_, shown_);
    stale_ = false;
}

} // namespace tw
