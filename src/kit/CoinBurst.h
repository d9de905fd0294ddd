#pragma once

#include "engine/core/Component.h"

namespace tw {

// A spray of coins from the middle of this UI element that fly out, settle and fade: the
// coin reward being paid.
class CoinBurst : public Component {
public:
    int count = 14;
    float coinSize = 84;
    float reach = 380; // canvas units, the farthest a coin flies

    void Play();
    // Coins of the bursts still in the air.
    int Flying() const;
};

} // namespace tw
