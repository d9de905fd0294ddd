#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace tw {

class RawImage;
class Transform;

// Scrolls the texture of a raw image: `speed` in texture widths and heights per second. Each
// axis of the offset goes back to 0 once it leaves -1..1, which a repeating texture does not
// show. The image moves in whole screen pixels, so that a slow drift redraws the screen a few
// times a second rather than every frame, and an idle window can sleep in between.
class RawUVAnim : public Component {
public:
    RawImage* img = nullptr;
    Vec2 speed;
    Vec2 uvOffset;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    // Texture widths one screen pixel of the image spans; 0 when it is not on a screen.
    float UvPerPixel() const;
    // Wakes the frame loop when the pattern is next due to move by a pixel.
    Routine WakeForNextPixel();
};

// A faint pattern of screw heads over all of `parent`, drifting slowly: the home and loading
// backgrounds.
RawUVAnim* MovingPattern(Transform* parent);

} // namespace tw
