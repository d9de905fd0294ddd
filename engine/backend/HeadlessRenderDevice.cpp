/*
 * Rasterises triangle lists into a frame held in memory and hands that frame back as bytes.
 * BeginFrame starts a picture by wiping both the pixels and the clip left from the last one;
 * SetClip then narrows what later draws may touch. DrawTriangles checks its input and sends usable
 * triangles down one of three paths: a pair forming an upright quad, a plain triangle, or one cut
 * to the guard band first. The scratch row and the column table are working buffers kept between
 * calls.
 */
#include "engine/backend/HeadlessRenderDevice.h"

#include "engine/backend/RasterBlend.h"
#include "engine/backend/RasterFixed.h"
#include "engine/backend/RasterQuads.h"
#include "engine/backend/RasterTarget.h"
#include "engine/backend/RasterTriangles.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tw {

using namespace raster;

// Sizes below 1 become 1, so the frame has at least one pixel. The clip and both buffers are built
// from the members width_ and height_, which must therefore stay declared before them.
HeadlessRenderDevice::HeadlessRenderDevice(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), clip_{0, 0, width_, height_},
      frame_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0),
      scratch_(static_cast<std::size_t>(width_), 0)
{
}

Vec2 HeadlessRenderDevice::OutputSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

void HeadlessRenderDevice::BeginFrame(Color clear)
{
    clip_ = {0, 0, width_, height_};
    std::fill(frame_.begin(), frame_.end(), Pack(clear.ToBytes()));
}

void HeadlessRenderDevice::SetClip(std::optional<PixelRect> clip)
{
    if (!clip) {
        clip_ = {0, 0, width_, height_};
        return;
    }
    // An empty rectangle clips everything away.
    int x0 = std::clamp(clip->x, 0, width_), y0 = std::clamp(clip->y, 0, height_);
    // The far edges are clamped no lower than the near ones, so the size can't go negative. On a
    // 540 wide frame, x = -10 with width 30 gives x0 = 0 and x1 = 20, a clip 20 wide.
    int x1 = std::clamp(clip->x + std::max(clip->width, 0), x0, width_);
    int y1 = std::clamp(clip->y + std::max(clip->height, 0), y0, height_);
    clip_ = {x0, y0, x1 - x0, y1 - y0};
}

bool HeadlessRenderDevice::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height)
{
    width = width_;
    height = height_;
    rgba.resize(frame_.size() * 4);
    // Each word already holds r, g, b, a in memory order (see Pack), so a plain copy gives the
    // right bytes.
    std::memcpy(rgba.data(), frame_.data(), rgba.size());
    return true;
}

void HeadlessRenderDevice::DrawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                                         const std::vector<int>& indices)
{
    if (vertices.empty() || indices.size() < 3 || clip_.width <= 0 || clip_.height <= 0) {
        return;
    }
    Texels texels{};
    if (texture) {
        texels = {texture->pixels().data(), texture->width(), texture->height()};
        if (texture->pixels().size() < static_cast<std::size_t>(texels.width) * static_cast<std::size_t>(texels.height) * 4) {
            Log::Error(Format("Drawing triangles failed: texture pixels are short of {0}x{1}", texels.width, texels.height));
            return;
        }
    }
    const Texels* source = texture ? &texels : nullptr;
    const Target target{frame_.data(), width_, clip_, scratch_.data()};
    const int vertexCount = static_cast<int>(vertices.size());
    auto usable = [&](const int* triangle) {
        return std::all_of(triangle, triangle + 3, [&](int i) {
            if (i < 0 || i >= vertexCount) {
                return false;
            }
            const Vec2& p = vertices[static_cast<std::size_t>(i)].position;
            return std::isfinite(p.x) && std::isfinite(p.y);
        });
    };
    // Leftover indices that make no whole triangle are dropped: 8 indices draw as 6.
    const std::size_t count = indices.size() - indices.size() % 3;
    bool reported = false;
    UprightQuad quad;
    for (std::size_t t = 0; t < count; t += 3) {
        const int* triangle = indices.data() + t;
        if (!usable(triangle)) {
            // A bad index is logged once per call; a triangle with a non-finite position is
            // skipped silently.
            bool outside = std::any_of(triangle, triangle + 3, [&](int i) { return i < 0 || i >= vertexCount; });
            if (outside && !reported) {
                Log::Error(Format("Drawing triangles: an index is outside the {0} vertices", vertexCount));
                reported = true;
            }
            continue;
        }
        const int* following = triangle + 3;
        // The order of these tests matters: the bounds check comes before the next three indices
        // are read, and those are checked before they are used to look up vertices.
        if (t + 6 <= count && usable(following) && AsUprightQuad(vertices, triangle, following, quad)) {
            DrawUprightQuad(target, source, quad, columns_);
            // Together with the loop's own step this passes both triangles of the quad.
            t += 3;
            continue;
        }
        const Corner corners[3] = {MakeCorner(vertices[static_cast<std::size_t>(triangle[0])], source),
                                   MakeCorner(vertices[static_cast<std::size_t>(triangle[1])], source),
                                   MakeCorner(vertices[static_cast<std::size_t>(triangle[2])], source)};
        bool inBand = std::all_of(std::begin(corners), std::end(corners), [](const Corner& k) {
            return std::abs(k.x) <= GuardBand && std::abs(k.y) <= GuardBand;
        });
        // At the band's edge a position is 16384 · 256 = 2^22 subpixels, so the product of two
        // differences stays within 2^46.
        if (inBand) {
            DrawTriangle(target, source, corners);
        } else {
            DrawClippedToGuard(target, source, corners);
        }
    }
}

} // namespace tw
