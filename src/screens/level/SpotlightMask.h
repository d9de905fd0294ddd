#pragma once

#include "engine/gfx/Texture.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace tw {

// The tutorial's dark veil with a round window at its pivot. Scaling the object up opens the
// window past the screen's edges; scaling it back to 1 closes it on the target. The veil
// reaches `reach` units each way, enough to cover the canvas from any point on it.
class SpotlightMask : public Graphic {
public:
    // Radius of the window at scale 1, in the element's own units.
    float holeRadius = 150;
    float reach = 2400;
    // The lighter ring that outlines the window, as a share of the radius.
    float rimWidth = 0.06f;
    Color rimColor{1, 0.96f, 0.82f, 0.85f};

    void Draw(const UIDrawContext& context) override;

private:
    std::shared_ptr<Texture> hole_;
    std::shared_ptr<Texture> rim_;
};

} // namespace tw
