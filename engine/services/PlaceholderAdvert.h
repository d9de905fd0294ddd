#pragma once

#include "engine/core/Component.h"
#include "engine/services/AdsProvider.h"

#include <functional>

namespace tw {

class Text;

// The local provider's stand-in for an advert: a dark full-screen cover on its own canvas above
// everything, a big "AD" card, a countdown and a close button named `AdClose`.
class PlaceholderAdvert : public Component {
public:
    // A new advert on screen, kept across scene loads until the provider takes it down.
    static PlaceholderAdvert* Create(AdFormat format, int sortOrder);

    // Seconds left on the countdown, and whether the reward has been earned.
    void SetRemaining(double seconds, bool rewarded);

    // Runs when the player taps `AdClose`.
    std::function<void()> onClose;

private:
    AdFormat format_ = AdFormat::Interstitial;
    Text* countdown_ = nullptr;
};

} // namespace tw
