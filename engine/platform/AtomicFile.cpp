#include "engine/platform/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace tw {
namespace {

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

} // namespace

std::filesystem::path AtomicTempPath(const std::filesystem::path& path)
{
    std::filesystem::path temp = path;
    temp += ".tmp";
    return temp;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content, std::string* error)
{
    const std::filesystem::path temp = AtomicTempPath(path);
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) {
        return Fail(error, "cannot create " + temp.string());
    }
    bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
    written = std::fflush(file) == 0 && written;
    written = ::fsync(::fileno(file)) == 0 && written;
    if (!written) {
        int saved = errno;
        std::fclose(file);
        std::remove(temp.c_str());
        errno = saved;
        return Fail(error, "cannot write " + temp.string());
    }
    if (std::fclose(file) != 0) {
        std::remove(temp.c_str());
        return Fail(error, "cannot close " + temp.string());
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        int saved = errno;
        std::remove(temp.c_str());
        errno = saved;
        return Fail(error, "cannot replace " + path.string());
    }
    SyncFolder(path.parent_path());
    return true;
}

} // namespace tw
