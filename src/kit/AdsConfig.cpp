/*
 * Loads the advert and analytics settings from a JSON resource. A missing file, text that is not
 * an object and a field of the wrong type each end in one warning and a default config, so the
 * caller gets a value without handling errors.
 */
#include "src/kit/AdsConfig.h"

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace tw {
namespace {

constexpr const char* ConfigName = "config/ads";

} // namespace

AdsConfig LoadAdsConfig()
{
    AdsConfig config;
    auto text = Resources::Instance().LoadText(ConfigName);
    if (!text) {
        Log::Warning(std::string("config: ") + ConfigName + " not found, advert ids left empty");
        return config;
    }
    std::string error = "not a JSON object";
    json::Value value = json::Parse(*text, &error);
    if (value.is_discarded() || !value.is_object()) {
        Log::Warning(std::string("config: ") + ConfigName + " is malformed (" + error + "), advert ids left empty");
        return config;
    }
    try {
        // Filled apart and moved over only after the sections present have all been read, so a
        // type error in "localAds" also discards the ids already read from "ads".
        AdsConfig read;
        if (auto it = value.find("ads"); it != value.end()) {
            json::FromValue(*it, read.ads, "$.ads");
        }
        if (auto it = value.find("analytics"); it != value.end()) {
            json::FromValue(*it, read.analytics, "$.analytics");
        }
        if (auto it = value.find("localAds"); it != value.end()) {
            json::FromValue(*it, read.localAds.emplace(), "$.localAds");
        }
        config = std::move(read);
    } catch (const json::TypeError& e) {
        Log::Warning(std::string("config: ") + ConfigName + " is malformed (" + e.what() + "), advert ids left empty");
    }
    return config;
}

} // namespace tw
