#pragma once

#include "engine/gfx/Color.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/WorldDrawable.h"

#include <memory>

namespace tw {

// Draws a sprite at its object's place in the world, tinted by `color` (alpha fades it).
// Drawn while the component is enabled and its object is active.
class SpriteRenderer : public WorldDrawable {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    void CollectQuads(const Camera& camera, std::vector<WorldQuad>& out) const override;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::White();
};

} // namespace tw
