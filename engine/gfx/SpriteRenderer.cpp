/*
 * Yields at most one quad per call and leaves corners, uvs, depth and texture to PlaceSprite; the
 * quad's sequence stays 0 until the world renderer numbers it.
 */
#include "engine/gfx/SpriteRenderer.h"

#include "engine/core/GameObject.h"

namespace tw {

void SpriteRenderer::CollectQuads(const Camera& camera, std::vector<WorldQuad>& out) const
{
    if (!sprite_ || !sprite_->texture || color_.a <= 0) {
        return;
    }
    const Transform& t = transform();
    Vec3 scale = t.lossyScale();
    WorldQuad quad;
    quad.color = color_;
    quad.sortingOrder = sortingOrder;
    PlaceSprite(*sprite_, camera, t.position(), t.worldAngleZ(), {scale.x, scale.y}, quad);
    out.push_back(quad);
}

} // namespace tw
