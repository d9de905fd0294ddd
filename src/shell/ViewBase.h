#pragma once

#include "engine/core/Component.h"

namespace tw {

// A screen or dialog. It exists from the start of the main scene; opening it activates its
// object and calls OnShow, and it closes itself with Hide (which ends its routines).
class ViewBase : public Component {
public:
    virtual void OnShow() {}
    void Hide();
    // Activates the screen's object, then calls OnShow.
    static void Open(ViewBase* view);
};

} // namespace tw
