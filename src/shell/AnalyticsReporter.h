#pragma once

namespace tw {

// Milestone and revenue events for the attribution service.
class AnalyticsReporter {
public:
    static void Report_Chapter(int level);
};

} // namespace tw
