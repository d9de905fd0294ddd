#include "src/board/ScrewGloss.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/SpriteRenderer.h"

namespace tw {

void ScrewGloss::LateUpdate()
{
    auto* self = gameObject().GetComponent<SpriteRenderer>();
    SpriteRenderer* source = head.Get();
    if (!self || !source) {
        return;
    }
    self->SetColor(Color{1, 1, 1, source->color().a * strength});
}

} // namespace tw
