#include "engine/platform/DataDir.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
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

bool HoldLockFile(const std::filesystem::path& file, std::string* why)
{
    auto refuse = [&](std::string reason) {
        if (why) {
            *why = std::move(reason);
        }
        return false;
    };
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int error = errno;
        const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
        if (::access(folder.c_str(), W_OK) != 0) {
            // Nothing is saved here, so two games cannot save over each other; the failed
            // saves tell the player.
            Log::Warning("data dir: cannot create the lock file " + file.string() +
                         " in a folder that cannot be written");
            return true;
        }
        return refuse("cannot be locked: its lock file " + file.string() + " cannot be opened (" +
                      std::strerror(error) + ")");
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return refuse("is in use by another running game");
    }
    return true; // the descriptor stays open, and the lock held, until the process ends
}

} // namespace tw
