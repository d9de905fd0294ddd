/*
 * Draws a rectangle of sprite or plain colour as one quad, as a grid of nine quads, or as a
 * triangle fan for a radial fill. Draw works out colour, local rectangle, screen mapping and uvs,
 * then hands them to the path that type selects. Geometry is built in the rectangle's local space,
 * y up, and mapped to the screen last. When the sprite or its texture is missing, a null texture
 * goes to the device with uvs from 0 to 1.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tw {

void SpriteUVs(const Sprite* sprite, Vec2& uvMin, Vec2& uvMax)
{
    uvMin = {0, 0};
    uvMax = {1, 1};
    if (!sprite || !sprite->texture) {
        return;
    }
    // Sprite rectangles count rows from the bottom; device uvs from the top.
    auto tw = static_cast<float>(sprite->texture->width());
    auto th = static_cast<float>(sprite->texture->height());
    // A sprite 64 high at y 0 in a texture 256 high gets v from 0.75 to 1, so uvMin is its
    // upper-left corner and uvMax its lower-right.
    uvMin = {sprite->x / tw, 1 - (sprite->y + sprite->height) / th};
    uvMax = {(sprite->x + sprite->width) / tw, 1 - sprite->y / th};
}

// Comparisons with NaN are false, so a stored NaN would slip past the empty-fill test in Draw; it
// becomes 0 here instead.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : math::Clamp01(amount); }

void Image::Draw(const UIDrawContext& context)
{
    auto* rt = rectTransform();
    if (!rt) {
        return;
    }
    Color c = DrawColor(context.alpha);
    if (c.a <= 0) {
        return;
    }
    Rect r = rt->rect();
    ScreenMapping map = rt->screenMapping();
    const Sprite* s = sprite_ && sprite_->texture ? sprite_.get() : nullptr;
    const Texture* texture = s ? s->texture.get() : nullptr;
    Vec2 uvMin, uvMax;
    SpriteUVs(s, uvMin, uvMax);

    // The size checks keep the divisions below from meeting zero. A 200 x 100 sprite in a 100 x
    // 100 rectangle has aspect 2, so the height drops to 50 and y moves up by 25 to keep the
    // centre.
    if (preserveAspect && s && type != ImageType::Sliced && s->width > 0 && s->height > 0 && r.width > 0 &&
        r.height > 0) {
        float spriteAspect = s->width / s->height;
        Vec2 mid = r.center();
        if (r.width / r.height > spriteAspect) {
            r.width = r.height * spriteAspect;
        } else {
            r.height = r.width / spriteAspect;
        }
        r.x = mid.x - r.width * 0.5f;
        r.y = mid.y - r.height * 0.5f;
    }

    switch (type) {
    case ImageType::Simple: DrawLocalQuad(context.device, map, texture, r, c, uvMin, uvMax); break;
    case ImageType::Sliced: DrawSliced(context.device, map, r, c); break;
    case ImageType::Filled:
        if (fillAmount_ <= 0) {
            break;
        }
        if (fillMethod == FillMethod::Horizontal) {
            // Rectangle and u range are cut by the same fraction, so the picture is uncovered from
            // the left and not squeezed.
            r.width *= fillAmount_;
            uvMax.x = uvMin.x + (uvMax.x - uvMin.x) * fillAmount_;
            DrawLocalQuad(context.device, map, texture, r, c, uvMin, uvMax);
        } else {
            DrawRadial(context.device, map, r, c, uvMin, uvMax);
        }
        break;
    }
}

void Image::DrawSliced(RenderDevice& device, const ScreenMapping& map, const Rect& r, Color color) const
{
    const Sprite* s = sprite_ && sprite_->texture ? sprite_.get() : nullptr;
    Vec2 uvMin, uvMax;
    SpriteUVs(s, uvMin, uvMax);
    const Texture* texture = s ? s->texture.get() : nullptr;
    bool hasBorder = border.left > 0 || border.right > 0 || border.top > 0 || border.bottom > 0;
    if (!s || !hasBorder || s->width <= 0 || s->height <= 0) {
        DrawLocalQuad(device, map, texture, r, color, uvMin, uvMax);
        return;
    }
    // Border widths in canvas units; a rectangle smaller than its borders shrinks them evenly.
    float left = border.left * borderScale, right = border.right * borderScale;
    float bottom = border.bottom * borderScale, top = border.top * borderScale;
    // Borders of 30 and 30 in a width of 40 give k = 2/3, so each becomes 20 and the middle column
    // has no width.
    if (left + right > r.width && left + right > 0) {
        float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.x, r.x + left, r.xMax() - right, r.xMax()};
    // Descending y is paired with ascending v in vs, which keeps the picture upright.
    const float ys[4] = {r.yMax(), r.yMax() - top, r.y + bottom, r.y}; // top to bottom
    float du = uvMax.x - uvMin.x, dv = uvMax.y - uvMin.y;
    // The uv cuts use the border in sprite pixels, not the scaled or shrunken widths: borderScale
    // changes how large a corner appears, not which part of the sprite it shows.
    const float us[4] = {uvMin.x, uvMin.x + du * border.left / s->width, uvMax.x - du * border.right / s->width,
                         uvMax.x};
    const float vs[4] = {uvMin.y, uvMin.y + dv * border.top / s->height, uvMax.y - dv * border.bottom / s->height,
                         uvMax.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Rect cell{xs[col], ys[row + 1], xs[col + 1] - xs[col], ys[row] - ys[row + 1]};
            DrawLocalQuad(device, map, texture, cell, color, {us[col], vs[row]}, {us[col + 1], vs[row + 1]});
        }
    }
}

void Image::DrawRadial(RenderDevice& device, const ScreenMapping& map, const Rect& r, Color color, Vec2 uvMin,
                       Vec2 uvMax) const
{
    // Worked in the rectangle's square space [-1, 1]^2, so that an eighth reaches a corner
    // whatever the rectangle's shape.
    auto edgePoint = [](float degrees) {
        // Zero degrees points up and angles grow clockwise, hence sine for x and cosine for y.
        // Dividing by the larger component pushes the point out to the square's edge.
        float a = degrees * math::Deg2Rad;
        Vec2 dir{std::sin(a), std::cos(a)};
        float reach = 1 / std::max(std::abs(dir.x), std::abs(dir.y));
        return dir * reach;
    };
    float end = fillAmount_ * 360;
    std::vector<Vec2> fan{{0, 0}, {0, 1}};
    const Vec2 corners[4] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) {
        // Corners lie at 45, 135, 225 and 315 degrees and join once the sweep has passed them.
        // Half full ends at 180, so the fan is centre, top, two corners and (0, -1): three
        // triangles. At exactly 45 the end point itself is the corner, so it isn't added twice.
        if (45.0f + 90.0f * static_cast<float>(i) < end) {
            fan.push_back(corners[i]);
        }
    }
    // A full circle closes on the exact starting point, not on a sine of 360 degrees that rounding
    // leaves slightly off zero.
    fan.push_back(fillAmount_ >= 1 ? Vec2{0, 1} : edgePoint(end));

    std::vector<Vertex> vertices;
    for (Vec2 n : fan) {
        float fx = (n.x + 1) * 0.5f, fy = (n.y + 1) * 0.5f;
        Vec2 local{r.x + fx * r.width, r.y + fy * r.height};
        // fy grows upwards while v grows downwards, so fy = 1 takes uvMin.y.
        Vec2 uv{uvMin.x + fx * (uvMax.x - uvMin.x), uvMax.y + fy * (uvMin.y - uvMax.y)};
        vertices.push_back({map(local), color, uv});
    }
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    const Texture* texture = sprite_ && sprite_->texture ? sprite_->texture.get() : nullptr;
    device.DrawTriangles(texture, vertices, indices);
}

} // namespace tw
