#pragma once

#include "engine/core/DiskRoom.h"
#include "engine/platform/Json.h"
#include "engine/services/AnalyticsSink.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tw {

struct AnalyticsEvent {
    std::string event;
    AnalyticsParams params;
    // The local wall clock when it was sent, "YYYY-MM-DD HH:MM:SS".
    std::string time;
};

// An analytics service that keeps what is sent: in memory, and as one JSON line per event,
// {"event":...,"params":{...},"time":...}, appended to "analytics.jsonl" in the data folder.
class LocalAnalytics : public AnalyticsSink {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    // A full file is kept as "analytics.jsonl.1" and a new one begins.
    static constexpr std::uintmax_t FileLimit = 256 * 1024;

    // No folder keeps the events in memory only. An event that would leave less than
    // `reserveBytes` free on the disk is kept in memory only.
    explicit LocalAnalytics(std::filesystem::path dataDir = {}, std::uintmax_t reserveBytes = SaveReserveBytes);

    // The installed service when it is a local one, else none.
    static LocalAnalytics* Installed();

    void Initialize(std::string_view devKey, std::string_view appId) override;
    void Start() override;
    // A line that cannot be written is logged; the event is still kept in memory.
    void SendEvent(std::string_view name, const AnalyticsParams& params) override;

    const std::vector<AnalyticsEvent>& Sent() const { return sent_; }
    bool started() const { return started_; }
    // Empty when the events are kept in memory only.
    const std::filesystem::path& FilePath() const { return path_; }

    static json::Value ToJson(const AnalyticsEvent& event);
    // Every event sent, oldest first, as they are written to the file.
    json::Value Dump() const;

private:
    std::filesystem::path path_;
    std::uintmax_t reserve_ = SaveReserveBytes;
    bool toldFull_ = false;
    std::vector<AnalyticsEvent> sent_;
    bool started_ = false;
};

} // namespace tw
