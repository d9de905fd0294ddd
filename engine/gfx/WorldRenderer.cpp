/*
 * Gathers quads from the object trees, sorts them back to front and sends them out as indexed
 * triangles, batched by texture. Collect numbers the quads of the scene roots and then the
 * persistent roots with one running counter, which settles the last ties in the sort. Quads hold
 * bare texture pointers, so the textures must outlive the draw.
 */
#include "engine/gfx/WorldRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

void Collect(const GameObject& object, const Camera& camera, std::vector<WorldQuad>& out, int& sequence)
{
    // Returning here skips the children too, so an inactive object hides its whole subtree.
    if (!object.activeSelf()) {
        return;
    }
    for (const auto& component : object.components()) {
        auto* drawable = dynamic_cast<const WorldDrawable*>(component.get());
        if (!drawable || !drawable->isActiveAndEnabled()) {
            continue;
        }
        // A drawable may add any number of quads, so only those from this index on are its own to
        // number.
        std::size_t first = out.size();
        drawable->CollectQuads(camera, out);
        for (std::size_t i = first; i < out.size(); ++i) {
            out[i].sequence = sequence++;
        }
    }
    for (const auto& child : object.children()) {
        Collect(*child, camera, out, sequence);
    }
}

} // namespace

void PlaceSprite(const Sprite& sprite, const Camera& camera, Vec3 position, float angleZ, Vec2 scale, WorldQuad& quad)
{
    const Texture& texture = *sprite.texture;
    // A size of zero or less would divide badly, so it falls back to 100. A 200 x 100 sprite at
    // 100 with a centred pivot spans -1 to 1 across and -0.5 to 0.5 up.
    float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100;
    float w = sprite.width / ppu, h = sprite.height / ppu;
    float left = -sprite.pivotX * w, right = (1 - sprite.pivotX) * w;
    float bottom = -sprite.pivotY * h, top = (1 - sprite.pivotY) * h;
    float radians = angleZ * math::Deg2Rad, c = std::cos(radians), s = std::sin(radians);
    auto place = [&](float lx, float ly) {
        // Scale comes before rotation, so it acts along the sprite's own axes, and both turn about
        // the pivot, which lies at local (0, 0).
        float x = lx * scale.x, y = ly * scale.y;
        Vec3 world{position.x + x * c - y * s, position.y + x * s + y * c, position.z};
        Vec3 screen = camera.WorldToScreenPoint(world);
        return Vec2{screen.x, screen.y};
    };
    quad.corners[0] = place(left, top);
    quad.corners[1] = place(right, top);
    quad.corners[2] = place(right, bottom);
    quad.corners[3] = place(left, bottom);
    // Texture rows count from the bottom; device uvs from the top.
    float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    // In a texture 64 high, a sprite at y 16 and 32 tall gets v from 1 - 48/64 = 0.25 to 1 - 16/64
    // = 0.75.
    quad.uvMin = {sprite.x / tw, 1 - (sprite.y + sprite.height) / th};
    quad.uvMax = {(sprite.x + sprite.width) / tw, 1 - sprite.y / th};
    quad.texture = &texture;
    quad.depth = position.z;
}

void WorldRenderer::Draw(RenderDevice& device)
{
    if (Camera* camera = Camera::main()) {
        Draw(device, *camera);
    } else {
        // Without this, lastQuads would still show the previous frame.
        quads_.clear();
    }
}

void WorldRenderer::Draw(RenderDevice& device, const Camera& camera)
{
    quads_.clear();
    int sequence = 0;
    for (const auto& root : Engine::Get().sceneRoots()) {
        Collect(*root, camera, quads_, sequence);
    }
    for (const auto& root : Engine::Get().persistentRoots()) {
        Collect(*root, camera, quads_, sequence);
    }
    // Sequence numbers are unique within a draw, so no two quads tie and the unstable sort still
    // gives the same order each time.
    std::sort(quads_.begin(), quads_.end(), [](const WorldQuad& a, const WorldQuad& b) {
        if (a.depth != b.depth) {
            return a.depth > b.depth;
        }
        if (a.sortingOrder != b.sortingOrder) {
            return a.sortingOrder < b.sortingOrder;
        }
        return a.sequence < b.sequence;
    });

    if (camera.background) {
        Vec2 out = device.OutputSize();
        const Vec2 corners[4] = {{0, 0}, {out.x, 0}, {out.x, out.y}, {0, out.y}};
        device.DrawQuad(camera.background.get(), corners, Color::White());
    }
    if (camera.viewport) {
        const ScreenRect& v = *camera.viewport;
        // The edges are rounded, not the size, so viewports that share an edge meet without a gap:
        // x 10.4 and width 20.3 give 10 to 31, a width of 21.
        int left = static_cast<int>(std::lround(v.x)), top = static_cast<int>(std::lround(v.y));
        device.SetClip(PixelRect{left, top, static_cast<int>(std::lround(v.x + v.width)) - left,
                                 static_cast<int>(std::lround(v.y + v.height)) - top});
    }
    auto flush = [&](const Texture* texture) {
        if (!indices_.empty()) {
            device.DrawTriangles(texture, vertices_, indices_);
        }
        vertices_.clear();
        indices_.clear();
    };
    const Texture* batchTexture = nullptr;
    for (const WorldQuad& q : quads_) {
        // Only neighbours are merged, because gathering quads from further on would break the
        // depth order: textures A, B, A take three calls.
        if (q.texture != batchTexture) {
            flush(batchTexture);
            batchTexture = q.texture;
        }
        int base = static_cast<int>(vertices_.size());
        vertices_.push_back({q.corners[0], q.color, {q.uvMin.x, q.uvMin.y}});
        vertices_.push_back({q.corners[1], q.color, {q.uvMax.x, q.uvMin.y}});
        vertices_.push_back({q.corners[2], q.color, {q.uvMax.x, q.uvMax.y}});
        vertices_.push_back({q.corners[3], q.color, {q.uvMin.x, q.uvMax.y}});
        // Two triangles share the diagonal from top-left to bottom-right; the second quad of a
        // batch has base 4 and adds 4, 5, 6, 4, 6, 7.
        for (int i : {0, 1, 2, 0, 2, 3}) {
            indices_.push_back(base + i);
        }
    }
    // The last batch has no texture change after it to send it.
    flush(batchTexture);
    if (camera.viewport) {
        device.SetClip(std::nullopt);
    }
}

} // namespace tw
