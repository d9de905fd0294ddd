#include "engine/core/Needed.h"

#include "engine/core/Log.h"

#include <filesystem>
#include <set>
#include <string>
#include <utility>

namespace tw::needed_detail {

void SaySkipped(std::string_view service, std::string_view skipped, const char* file, int line)
{
    // A place that runs every frame would fill the log with the same line.
    static std::set<std::pair<std::string, int>> said;
    if (!said.emplace(file, line).second) {
        return;
    }
    const std::string place = std::filesystem::path(file).filename().string() + ":" + std::to_string(line);
    Log::Warning("no " + std::string(service) + ": skipped " + std::string(skipped) + " (" + place + ")");
}

} // namespace tw::needed_detail
