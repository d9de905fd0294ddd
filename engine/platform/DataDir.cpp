#include "engine/platform/DataDir.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tw {
namespace {

// Unset and empty mean the same here.
std::filesystem::path FromEnv(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

} // namespace

std::filesystem::path ResolveDataDir(const std::filesystem::path& override, std::string_view appFolder)
{
    if (!override.empty()) {
        return override;
    }
    // The XDG rules say a relative value is to be ignored.
    if (auto xdg = FromEnv("XDG_DATA_HOME"); xdg.is_absolute()) {
        return xdg / appFolder;
    }
    if (auto home = FromEnv("HOME"); !home.empty()) {
        return home / ".local" / "share" / appFolder;
    }
    Log::Warning("data dir: neither XDG_DATA_HOME nor HOME is set, using ./" + std::string(appFolder));
    return appFolder;
}

bool EnsureDirectory(const std::filesystem::path& dir)
{
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir, ec)) {
        Log::Error("data dir: cannot create " + dir.string() + ": " + (ec ? ec.message() : "not a folder"));
        return false;
    }
    return true;
}

bool HoldLockFile(const std::filesystem::path& file)
{
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A folder where no lock can be made cannot be shared safely either; play on.
        Log::Warning("data dir: cannot create the lock file " + file.string());
        return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    return true; // the descriptor stays open, and the lock held, until the process ends
}

} // namespace tw
