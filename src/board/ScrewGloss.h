#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tw {

class SpriteRenderer;

// The white sheen on a screw head. Tints only darken, so a black screw would show no
// highlight at all; the sheen is untinted and simply follows the head's fade.
class ScrewGloss : public Component {
public:
    WeakRef<SpriteRenderer> head;
    float strength = 0.45f;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    SpriteRenderer* own_ = nullptr;
};

} // namespace tw
