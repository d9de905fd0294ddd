/*
 * Sends level milestones and advert revenue to the analytics sink. One instance claims Single,
 * reads the keys in Awake and passes them to the sink in Start before starting it. The two report
 * methods are static and use the sink directly, while the highest milestone sent is kept in the
 * preferences.
 */
#include "src/kit/AnalyticsReporter.h"

#include "engine/core/Decimal.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/platform/Inspector.h"
#include "engine/platform/Prefs.h"
#include "engine/services/LocalAnalytics.h"
#include "src/kit/AdsConfig.h"

namespace tw {
namespace {

// A slash on both sides of each number makes the substring search match whole numbers: level 3
// looks for "/3/", which is not found inside "/13/" or "/30/".
constexpr const char* Milestones = "/2/4/5/8/10/12/13/15/20/30/40/";

// The shortest text that reads back as the same number.
std::string RoundTrip(double value)
{
    std::string text = ShortestDecimal(value);
    return text.empty() ? std::to_string(value) : text;
}

} // namespace

void AnalyticsReporter::Awake()
{
    if (!ClaimInstance(Single, *this)) {
        return;
    }
    AdsConfig config = LoadAdsConfig();
    devkey = config.analytics.devkey;
    appID = config.analytics.appID;
    Inspector::AddSection("analytics", [] {
        auto* local = LocalAnalytics::Installed();
        return local ? local->Dump() : json::Value::array();
    });
}

void AnalyticsReporter::Start()
{
    // A component that lost the claim in Awake has loaded no keys, so it must not initialise the
    // sink.
    if (Single != this) {
        return;
    }
    GameObject::DontDestroyOnLoad(&gameObject());
    AnalyticsSink::Instance().Initialize(devkey, appID);
    AnalyticsSink::Instance().Start();
}

void AnalyticsReporter::OnDestroy() { ReleaseInstance(Single, *this); }

void AnalyticsReporter::Report_Chapter(int level)
{
    if (std::string_view(Milestones).find(Format("/{0}/", level)) == std::string_view::npos) {
        return;
    }
    Prefs& prefs = Prefs::Instance();
    // The stored level only rises: after 8 has been sent, winning 5 again stops here, and the
    // default of -1 lets the first milestone through.
    if (prefs.GetInt("reportLevel", -1) >= level) {
        return;
    }
    prefs.SetInt("reportLevel", level);
    std::string name = Format("level_{0}", level);
    AnalyticsSink::Instance().SendEvent(name, {{"af_level_achieved", name}});
}

void AnalyticsReporter::Report_PURCHASE(double val, const std::string& adName, const std::string& format)
{
    AnalyticsSink::Instance().SendEvent("af_ad_revenue_custom", {{"af_currency", "USD"},
                                                                 {"af_revenue", RoundTrip(val)},
                                                                 {"ad_network_name", adName},
                                                                 {"ad_format", format}});
}

} // namespace tw
