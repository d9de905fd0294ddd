/*
 * In each late update, gives its own sprite plain white at the head's alpha times the strength:
 * 0.8 becomes 0.36.
 */
#include "src/board/ScrewGloss.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteRenderer.h"

namespace tw {

void ScrewGloss::Awake() { own_ = gameObject().GetComponent<SpriteRenderer>(); }

void ScrewGloss::LateUpdate()
{
    SpriteRenderer* source = head.Get();
    if (!own_ || !source) {
        return;
    }
    own_->SetColor(Color{1, 1, 1, source->color().a * strength});
}

} // namespace tw
