/*
 * Turns a won level into a log line like "analytics: level 7 won".
 */
#include "src/shell/AnalyticsReporter.h"

#include "engine/core/Log.h"

#include <string>

namespace tw {

void AnalyticsReporter::Report_Chapter(int level) { Log::Info("analytics: level " + std::to_string(level) + " won"); }

} // namespace tw
