/*
 * Finds the resource folder from the binary's own location, or relative to the working directory
 * when that location is unknown.
 */
#include "app/AssetsRoot.h"

#include "engine/platform/ExecutablePath.h"

namespace tw {

std::filesystem::path AssetsRoot()
{
    auto exe = ExecutablePath();
    if (exe.empty()) {
        return "share/twistwork";
    }
    return exe.parent_path().parent_path() / "share" / "twistwork";
}

} // namespace tw
