#pragma once

#include "engine/core/Component.h"
#include "engine/services/AdsProvider.h"

#include <functional>
#include <string>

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

    // The words on the cover, in the player's language; the countdowns hold "{0}" for the
    // seconds. An empty text keeps the English one.
    struct Texts {
        std::string appOpen = "App open advert";
        std::string interstitial = "Interstitial advert";
        std::string rewarded = "Rewarded video";
        std::string endsIn = "Ends in {0} s";
        std::string finished = "Advert finished";
        std::string rewardIn = "Reward in {0} s";
        std::string rewardGranted = "Reward granted";
    };
    static void SetTexts(const Texts& texts);

    // Runs when the player taps `AdClose`.
    std::function<void()> onClose;

protected:
    void Start() override;

private:
    // Game time stands still beneath the advert, so nothing else may wake an idle window; the
    // countdown runs only in frames, and a long frame counts at most a quarter of a second.
    Routine KeepFramesComing();

    AdFormat format_ = AdFormat::Interstitial;
    Text* countdown_ = nullptr;
};

} // namespace tw
