#pragma once

#include "engine/gfx/Texture.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace tw {

enum class ImageType { Simple, Sliced, Filled };
// Horizontal fills from the left; Radial360 from the top, clockwise.
enum class FillMethod { Horizontal, Radial360 };

// Edges of a sprite that a sliced image keeps unstretched, in sprite pixels.
struct SliceBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

// A sprite (or, without one, plain colour) filling the rectangle. Sliced keeps the border of a
// rounded-rectangle sprite at its size and stretches the middle; Filled shows the fraction
// fillAmount of the picture (progress rings, countdown bars).
class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Fits the sprite's shape inside the rectangle, centred, instead of stretching it.
    bool preserveAspect = false;
    SliceBorder border;
    // Canvas units per sprite pixel of the border.
    float borderScale = 1;

    void Draw(const UIDrawContext& context) override;

private:
    void DrawSliced(RenderDevice& device, const ScreenMapping& map, const Rect& r, Color color) const;
    void DrawRadial(RenderDevice& device, const ScreenMapping& map, const Rect& r, Color color, Vec2 uvMin,
                    Vec2 uvMax) const;

    std::shared_ptr<Sprite> sprite_;
    float fillAmount_ = 1;
};

// The sprite's rectangle as device uvs (top-left origin); the whole texture without a sprite.
void SpriteUVs(const Sprite* sprite, Vec2& uvMin, Vec2& uvMax);

} // namespace tw
