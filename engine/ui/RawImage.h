#pragma once

#include "engine/gfx/Texture.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace tw {

// A texture shown through a window of it, uvRect (in texture widths and heights, origin
// bottom-left). The texture repeats outside 0..1, so moving the window scrolls a pattern.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

    Rect uvRect{0, 0, 1, 1};

    void Draw(const UIDrawContext& context) override;

private:
    std::shared_ptr<Texture> texture_;
};

} // namespace tw
