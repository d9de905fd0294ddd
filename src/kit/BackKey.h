#pragma once

#include "engine/core/Component.h"

namespace tw {

// The back key (Escape, a phone's back gesture) does what a player expects of it: it closes
// the dialog on top as its close button would, and in a level with no dialog open it pauses.
// Screens without a way out (a result waiting for its choice) ignore it.
class BackKey : public Component {
protected:
    void Update() override;
};

} // namespace tw
