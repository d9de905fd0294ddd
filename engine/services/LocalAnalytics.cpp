/*
 * Records analytics events in memory and, when a data folder was given, as lines of a JSON log.
 * SendEvent stores the event first and then tries the file, so a failed write loses only the line.
 * Dump and the file share ToJson, which keeps their form the same.
 */
#include "engine/services/LocalAnalytics.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataDir.h"

#include <fstream>

namespace tw {
namespace {

std::unique_ptr<AnalyticsSink>& Installed()
{
    static std::unique_ptr<AnalyticsSink> sink = std::make_unique<LocalAnalytics>();
    return sink;
}

} // namespace

AnalyticsSink& AnalyticsSink::Instance() { return *Installed(); }

void AnalyticsSink::Install(std::unique_ptr<AnalyticsSink> sink)
{
    if (sink) {
        Installed() = std::move(sink);
    }
}

LocalAnalytics::LocalAnalytics(std::filesystem::path dataDir, std::uintmax_t reserveBytes) : reserve_(reserveBytes)
{
    if (!dataDir.empty()) {
        path_ = dataDir / FileName;
    }
}

LocalAnalytics* LocalAnalytics::Installed() { return dynamic_cast<LocalAnalytics*>(&AnalyticsSink::Instance()); }

void LocalAnalytics::Initialize(std::string_view devKey, std::string_view appId)
{
    // Only the length of the key is logged, never its text.
    Log::Info(Format("analytics: local log for app \"{0}\" (key of {1} characters)", appId, devKey.size()));
}

void LocalAnalytics::Start() { started_ = true; }

void LocalAnalytics::SendEvent(std::string_view name, const AnalyticsParams& params)
{
    AnalyticsEvent& event = sent_.emplace_back(AnalyticsEvent{std::string(name), params, FormatIsoDateTime(Clock::Now())});
    Log::Info(Format("analytics: {0}", name));
    if (path_.empty()) {
        return;
    }
    if (!EnsureDirectory(path_.parent_path())) {
        return;
    }
    // An indent of -1 keeps the event on one line, and the replace handler swaps invalid UTF-8 for
    // a substitute character where the default would throw.
    const std::string line = ToJson(event).dump(-1, ' ', false, json::Value::error_handler_t::replace) + "\n";
    if (!LeavesRoom(path_.parent_path(), line.size(), reserve_)) {
        // The room on the disk is the next save's.
        if (!toldFull_) {
            Log::Warning(
                Format("analytics: the disk is nearly full, events are no longer written to {0}", path_.string()));
            toldFull_ = true;
        }
        return;
    }
    toldFull_ = false;
    // The size is capped before the file is opened, so the stream below appends to whichever file
    // is current afterwards.
    CapFile(path_, FileLimit);
    std::ofstream out(path_, std::ios::binary | std::ios::app);
    out << line;
    // Flushing pushes buffered text out now, so the check below also sees errors from the write
    // itself.
    out.flush();
    if (!out) {
        Log::Warning(Format("analytics: could not write to {0}", path_.string()));
    }
}

json::Value LocalAnalytics::ToJson(const AnalyticsEvent& event)
{
    json::Value params = json::Value::object();
    for (const auto& [key, value] : event.params) {
        // A key given twice keeps its last value here, though the stored event holds both.
        params[key] = value;
    }
    return json::Value{{"event", event.event}, {"params", std::move(params)}, {"time", event.time}};
}

json::Value LocalAnalytics::Dump() const
{
    json::Value events = json::Value::array();
    for (const auto& event : sent_) {
        events.push_back(ToJson(event));
    }
    return events;
}

} // namespace tw
