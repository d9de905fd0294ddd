#include "engine/platform/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {
namespace {

constexpr const char* TempMark = ".tmp-";
// The longest file name the disks the game runs on take.
constexpr std::size_t MaxNameBytes = 255;

// "<name>.tmp-" with the name cut so that the temporary's own name still fits a folder entry.
std::string TempPrefix(const std::filesystem::path& file)
{
    const std::string name = file.filename().string();
    const std::size_t room = MaxNameBytes - std::strlen(TempMark) - 6;
    return name.substr(0, std::min(name.size(), room)) + TempMark;
}

bool Fail(std::string* error, std::string what)
{
    if (error) {
        *error = std::move(what) + ": " + std::strerror(errno);
    }
    return false;
}

// The rename itself lives in the folder's entry list; syncing the folder makes it durable.
void SyncFolder(const std::filesystem::path& folder)
{
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The file a chain of symbolic links ends at (the path itself when it is no link). Renaming over
// a link would replace the link with a plain file.
std::filesystem::path LinkTarget(std::filesystem::path path)
{
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, ec))) {
            break;
        }
        std::filesystem::path next = std::filesystem::read_symlink(path, ec);
        if (ec) {
            break;
        }
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return path;
}

bool WriteAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

bool IsAtomicLeftover(const std::filesystem::path& file, const std::filesystem::path& path)
{
    const std::string name = file.filename().string();
    const std::string prefix = TempPrefix(path);
    return name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0;
}

void RemoveAtomicLeftovers(const std::filesystem::path& path)
{
    // A linked file is saved next to the file the link names, so that is where a killed
    // save leaves its temporary.
    for (const std::filesystem::path& file : {path, LinkTarget(path)}) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec)) {
            if (IsAtomicLeftover(entry.path(), file) && entry.is_regular_file(ec)) {
                std::filesystem::remove(entry.path(), ec);
            }
        }
    }
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content, std::string* error)
{
    const std::filesystem::path target = LinkTarget(path);
    // A fresh name every time: a stale temporary, or whatever sits at an old fixed name, can
    // never block a save.
    std::string temp = (target.parent_path() / TempPrefix(target)).string() + "XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        return Fail(error, "cannot create a temporary file next to " + target.string());
    }
    bool written = WriteAll(fd, content);
    written = ::fsync(fd) == 0 && written;
    if (!written) {
        int saved = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        errno = saved;
        return Fail(error, "cannot write " + temp);
    }
    // mkstemp makes the file private; a saved file is as readable as one the game creates.
    ::fchmod(fd, 0644);
    if (::close(fd) != 0) {
        ::unlink(temp.c_str());
        return Fail(error, "cannot close " + temp);
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return Fail(error, "cannot replace " + target.string());
    }
    SyncFolder(target.parent_path());
    return true;
}

} // namespace tw
