#pragma once

#include "engine/core/Component.h"

namespace tw {

// Fades and locks a whole branch of the UI: alpha multiplies every graphic below; a group that
// is not interactable keeps its buttons and handlers from reacting (it still catches the
// pointer); one that does not block raycasts lets the pointer through to what lies beneath.
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);

    bool interactable = true;
    bool blocksRaycasts = true;

private:
    float alpha_ = 1;
};

} // namespace tw
