#pragma once

#include "engine/platform/Json.h"
#include "engine/services/LocalAdsSettings.h"

#include <optional>
#include <string>
#include <tuple>

namespace tw {

// The ad unit ids at the ads service.
struct AdIds {
    std::string appId;
    std::string openId;
    std::string insertId;
    std::string rewardId;
    std::string sceneId;

    static constexpr auto JsonFields()
    {
        return std::tuple{TW_JSON_FIELD(AdIds, appId), TW_JSON_FIELD(AdIds, openId), TW_JSON_FIELD(AdIds, insertId),
                          TW_JSON_FIELD(AdIds, rewardId), TW_JSON_FIELD(AdIds, sceneId)};
    }
};

// The attribution service's developer key and application id.
struct AnalyticsKeys {
    std::string devkey;
    std::string appID;

    static constexpr auto JsonFields()
    {
        return std::tuple{TW_JSON_FIELD(AnalyticsKeys, devkey), TW_JSON_FIELD(AnalyticsKeys, appID)};
    }
};

// "config/ads": {"ads": {...}, "analytics": {...}, "localAds": {...}}.
struct AdsConfig {
    AdIds ads;
    AnalyticsKeys analytics;
    // Only when the file says how the local provider should behave.
    std::optional<LocalAdsSettings> localAds;
};

// A missing or unreadable file is a log line and empty ids.
AdsConfig LoadAdsConfig();

} // namespace tw
