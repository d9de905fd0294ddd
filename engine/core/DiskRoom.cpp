#include "engine/core/DiskRoom.h"

#include <fstream>
#include <system_error>

namespace tw {

bool LeavesRoom(const std::filesystem::path& folder, std::uintmax_t bytes, std::uintmax_t reserve)
{
    std::error_code ec;
    const auto space = std::filesystem::space(folder.empty() ? "." : folder, ec);
    if (ec) {
        return true;
    }
    return space.available >= reserve && space.available - reserve >= bytes;
}

void KeepAsOld(const std::filesystem::path& file)
{
    std::filesystem::path old = file;
    old += ".1";
    std::error_code ec;
    std::filesystem::rename(file, old, ec);
    if (ec) {
        // An old file that cannot be replaced (a folder, one we may not touch) must not let the
        // live one grow without end.
        std::ofstream(file, std::ios::binary | std::ios::trunc);
    }
}

void CapFile(const std::filesystem::path& file, std::uintmax_t limitBytes)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (!ec && size >= limitBytes) {
        KeepAsOld(file);
    }
}

} // namespace tw
