#pragma once

#include "engine/core/Component.h"

namespace tw {

// Paper confetti bursting from a few points across this UI element and fluttering down: the
// win being cheered. Its pieces are children of the element, so they draw above whatever comes
// before it (a dialog's dimmed backdrop) and below what comes after (the dialog's card).
class ConfettiShower : public Component {
public:
    int bursts = 6;
    int piecesPerBurst = 14;
    float lifetime = 1.6f;

    void Play();
    // Pieces still in the air.
    int Flying() const;
};

} // namespace tw
