#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw {

// Text parameters of an event, in the order they were given.
using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

// An attribution analytics service.
class AnalyticsSink {
public:
    AnalyticsSink() = default;
    virtual ~AnalyticsSink() = default;
    AnalyticsSink(const AnalyticsSink&) = delete;
    AnalyticsSink& operator=(const AnalyticsSink&) = delete;

    // The process-wide service: a local log kept in memory only unless another was installed.
    static AnalyticsSink& Instance();
    static void Install(std::unique_ptr<AnalyticsSink> sink);

    virtual void Initialize(std::string_view devKey, std::string_view appId) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(std::string_view name, const AnalyticsParams& params) = 0;
};

} // namespace tw
