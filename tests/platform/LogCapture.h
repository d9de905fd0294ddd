/*
 * Registers a log listener for the lifetime of one object and copies each line it hears into a
 * vector that a test can search by substring.
 */
#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace tw::test {

// Collects what is logged while it lives.
class LogCapture {
public:
    LogCapture()
    {
        id_ = Log::AddListener([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { Log::RemoveListener(id_); }
    // The listener holds this object's address, so a copy would collect nothing itself and would
    // remove the same id a second time.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view part) const
    {
        for (const auto& line : lines) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> lines;

private:
    int id_ = 0;
};

} // namespace tw::test
