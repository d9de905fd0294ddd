#pragma once

#include "engine/core/Component.h"

#include <string>

namespace tw {

// Level milestones and advert revenue for the attribution service.
class AnalyticsReporter : public Component {
public:
    static inline AnalyticsReporter* Single = nullptr;

    // From "config/ads".
    std::string devkey;
    std::string appID;

    // Reports a won level when it is a milestone (2, 4, 5, 8, 10, 12, 13, 15, 20, 30, 40) above
    // every milestone reported before; the highest one is kept as "reportLevel".
    static void Report_Chapter(int level);
    // Sends "af_ad_revenue_custom" with the revenue in USD.
    static void Report_PURCHASE(double val, const std::string& adName, const std::string& format);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace tw
