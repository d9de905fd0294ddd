#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace tw {

class RawImage;
class Transform;

// Scrolls the texture of a raw image: `speed` in texture widths and heights per second. Each
// axis of the offset goes back to 0 once it leaves -1..1, which a repeating texture does not
// show.
class RawUVAnim : public Component {
public:
    RawImage* img = nullptr;
    Vec2 speed;
    Vec2 uvOffset;

protected:
    void LateUpdate() override;
};

// A faint pattern of screw heads over all of `parent`, drifting slowly: the home and loading
// backgrounds.
RawUVAnim* MovingPattern(Transform* parent);

} // namespace tw
