/*
 * Records a frame's draw calls into flat arrays, compares them with the frame last played, and
 * replays them on the target device. Recording runs from BeginFrame through DrawTriangles and
 * SetClip; then Changed or ChangedArea compares now_ with shown_, and Play draws now_ and swaps
 * the two. Each call stores offsets into the shared vertex and index arrays, so a call can be
 * compared or replayed on its own.
 */
#include "engine/gfx/FrameRecorder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tw {
namespace {

bool SameClip(const std::optional<PixelRect>& a, const std::optional<PixelRect>& b)
{
    if (a.has_value() != b.has_value()) {
        return false;
    }
    // Both have a value or neither does by this point, so testing a alone is enough before reading
    // both.
    return !a || (a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height);
}

bool SameVertex(const Vertex& a, const Vertex& b)
{
    return a.position.x == b.position.x && a.position.y == b.position.y && a.uv.x == b.uv.x && a.uv.y == b.uv.y &&
           a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a;
}

// Starts inside out, with the minimum at infinity and the maximum at minus infinity. The first
// point added sets all four sides, and minX > maxX still means that no point was added.
struct Bounds {
    float minX = std::numeric_limits<float>::infinity(), minY = minX;
    float maxX = -std::numeric_limits<float>::infinity(), maxY = maxX;
    void Add(Vec2 p)
    {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
};

} // namespace

// Compares content and not the offsets, so a call still matches after calls before it were added
// or removed. Texture pointers are only tested for null and never followed, because the older
// recording does not keep its textures alive.
bool FrameRecorder::Recording::SameCall(std::size_t i, const Recording& other, std::size_t j) const
{
    const Call& a = calls[i];
    const Call& b = other.calls[j];
    // Textures by identity and revision: a texture drawn again after its pixels changed is
    // a change, and a new texture at a freed one's address is not the same texture.
    if (a.isClip != b.isClip || (a.texture == nullptr) != (b.texture == nullptr) || a.textureId != b.textureId ||
        a.revision != b.revision || !SameClip(a.clip, b.clip) || a.vertexCount != b.vertexCount ||
        a.indexCount != b.indexCount) {
        return false;
    }
    const auto v = vertices.begin() + static_cast<std::ptrdiff_t>(a.firstVertex);
    const auto w = other.vertices.begin() + static_cast<std::ptrdiff_t>(b.firstVertex);
    const auto k = indices.begin() + static_cast<std::ptrdiff_t>(a.firstIndex);
    const auto l = other.indices.begin() + static_cast<std::ptrdiff_t>(b.firstIndex);
    // The counts were found equal above, which keeps std::equal from reading past the second
    // range.
    return std::equal(v, v + static_cast<std::ptrdiff_t>(a.vertexCount), w, SameVertex) &&
           std::equal(k, k + static_cast<std::ptrdiff_t>(a.indexCount), l);
}

bool FrameRecorder::Recording::operator==(const Recording& other) const
{
    // Cheap tests and the whole index array come first, so most differing frames are settled
    // before vertices are compared call by call.
    if (clear.r != other.clear.r || clear.g != other.clear.g || clear.b != other.clear.b ||
        clear.a != other.clear.a || calls.size() != other.calls.size() || vertices.size() != other.vertices.size() ||
        indices != other.indices) {
        return false;
    }
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (!SameCall(i, other, i)) {
            return false;
        }
    }
    return true;
}

void FrameRecorder::BeginFrame(Color clear)
{
    // clear() keeps the capacity of the vectors, so later frames reuse their memory.
    now_.clear = clear;
    now_.calls.clear();
    now_.vertices.clear();
    now_.indices.clear();
}

void FrameRecorder::DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                                  const std::vector<int>& indices)
{
    // The call is pushed before the data is appended, because the current array sizes are its
    // starting offsets. The indices are stored as given, counting from the call's own first
    // vertex. The texture is held by plain pointer and must live until Play has passed it on.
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

std::optional<PixelRect> FrameRecorder::ChangedArea() const
{
    const Color a = now_.clear, b = shown_.clear;
    if (stale_ || a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) {
        return std::nullopt;
    }
    // The calls both frames begin and end with alike are drawn alike; what lies between is
    // what moved, came or went.
    const std::size_t n = now_.calls.size(), m = shown_.calls.size();
    // With A B C D now and A X C D before, head is 1 and tail is 2, leaving B and X as the changed
    // calls.
    std::size_t head = 0;
    while (head < n && head < m && now_.SameCall(head, shown_, head)) {
        ++head;
    }
    std::size_t tail = 0;
    // The limits n - head and m - head stop a call from being counted in both runs. With A A now
    // and A before, head is 1 and tail stays 0, so the extra A counts as changed.
    while (tail < n - head && tail < m - head && now_.SameCall(n - 1 - tail, shown_, m - 1 - tail)) {
        ++tail;
    }
    Bounds bounds;
    const auto cover = [&](const Recording& r, std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const Call& call = r.calls[i];
            if (call.isClip) {
                return false; // the calls after it may be clipped differently
            }
            for (std::size_t v = 0; v < call.vertexCount; ++v) {
                bounds.Add(r.vertices[call.firstVertex + v].position);
            }
        }
        return true;
    };
    // Both recordings are covered: the old place of something that moved has to be redrawn as well
    // as the new one.
    if (!cover(now_, head, n - tail) || !cover(shown_, head, m - tail)) {
        return std::nullopt;
    }
    const Vec2 size = OutputSize();
    // No vertex lies in the differing calls, so the area is empty. That is the opposite of
    // nullopt, which means the whole frame may differ.
    if (bounds.minX > bounds.maxX) {
        return PixelRect{};
    }
    // A pixel more each side, for rounding and for filtering at the edges.
    const int x0 = std::max(0, static_cast<int>(std::floor(bounds.minX)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(bounds.minY)) - 1);
    const int x1 = std::min(static_cast<int>(size.x), static_cast<int>(std::ceil(bounds.maxX)) + 1);
    const int y1 = std::min(static_cast<int>(size.y), static_cast<int>(std::ceil(bounds.maxY)) + 1);
    return PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void FrameRecorder::Play()
{
    if (auto area = ChangedArea()) {
        target_->BeginPartialFrame(now_.clear, *area);
    } else {
        target_->BeginFrame(now_.clear);
    }
    // All calls are replayed even for a partial frame; keeping the drawing to the changed area is
    // left to the target.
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
    // The played frame becomes the reference for the next comparison. now_ is left with the older
    // recording, so a new frame must be recorded before Changed or Play is used again.
    std::swap(now_, shown_);
    stale_ = false;
}

} // namespace tw
