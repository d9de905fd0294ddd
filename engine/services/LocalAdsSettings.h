#pragma once

#include "engine/platform/Json.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace tw {

// How the local ads provider behaves:
//   Fill      every advert loads and plays to the end;
//   NoFill    the service has no advert to give (loads fail with "No Fill");
//   LoadFail  loads fail with a network error;
//   ShowFail  adverts load but fail when shown;
//   NoReward  adverts play but close before the reward is earned.
enum class LocalAdsMode { Fill, NoFill, LoadFail, ShowFail, NoReward };

// "fill", "nofill", "loadfail", "showfail", "noreward"; nothing for any other text.
std::optional<LocalAdsMode> ParseLocalAdsMode(std::string_view text);
std::string_view LocalAdsModeName(LocalAdsMode mode);

// The local provider's settings, as written in configuration. Durations are in real seconds:
// a game paused by its time scale does not stop an advert.
struct LocalAdsSettings {
    std::string mode = "fill";
    // From a load request to the advert being ready (or the load failing).
    double loadDelay = 0.5;
    // How long an advert plays before it may pay its reward.
    double countdown = 5;
    // When a NoReward advert closes itself.
    double earlyClose = 1;
    // Closes adverts without a tap: Fill at the end of the countdown, NoReward early. Scripted
    // runs set it; a player otherwise taps the close button.
    bool autoClose = false;
    // The revenue reported with every advert, as the service would write it.
    std::string ecpm = "2.5";
    std::string adSourceName = "Local";
    // Above every screen of the game.
    int sortOrder = 30000;

    static constexpr auto JsonFields()
    {
        return std::tuple{TW_JSON_FIELD(LocalAdsSettings, mode),       TW_JSON_FIELD(LocalAdsSettings, loadDelay),
                          TW_JSON_FIELD(LocalAdsSettings, countdown),  TW_JSON_FIELD(LocalAdsSettings, earlyClose),
                          TW_JSON_FIELD(LocalAdsSettings, autoClose),  TW_JSON_FIELD(LocalAdsSettings, ecpm),
                          TW_JSON_FIELD(LocalAdsSettings, adSourceName), TW_JSON_FIELD(LocalAdsSettings, sortOrder)};
    }
};

} // namespace tw
