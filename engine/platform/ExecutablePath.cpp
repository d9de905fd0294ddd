#include "engine/platform/ExecutablePath.h"

#include "engine/core/Log.h"

namespace tw {

std::filesystem::path ExecutablePath()
{
#if defined(__EMSCRIPTEN__)
    // A page has no file of its own; its files are preloaded as if installed under "/".
    return "/bin/page";
#else
    std::error_code ec;
    auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        Log::Error("Executable path unknown: " + ec.message());
        return {};
    }
    return path;
#endif
}

} // namespace tw
