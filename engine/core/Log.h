#pragma once

#include "engine/core/DiskRoom.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace tw {

enum class LogLevel { Info, Warning, Error };

// The development log: one line per message, to stderr and to a file in the data folder.
// Players never see it; testers read the last lines through the QA dump.
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Opens (appends to) the log file; an unwritable path leaves logging to stderr only. When
    // the file reaches `limitBytes` it is kept as "<path>.1" (one old file) and a new one begins.
    // Lines that would leave less than `reserveBytes` free on the disk are not written to it.
    static constexpr std::uintmax_t DefaultFileLimit = 1024 * 1024;
    static void SetFile(const std::filesystem::path& path, std::uintmax_t limitBytes = DefaultFileLimit,
                        std::uintmax_t reserveBytes = SaveReserveBytes);
    static void SetEcho(bool toStderr);

    // The most recent lines, oldest first (at most RecentCapacity).
    static const std::deque<std::string>& Recent();
    static void ClearRecent();
    static constexpr std::size_t RecentCapacity = 50;

    using Listener = std::function<void(LogLevel, std::string_view)>;
    // Tests hook in here to see what was logged; returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

} // namespace tw
