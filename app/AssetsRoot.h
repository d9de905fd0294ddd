#pragma once

#include <filesystem>

namespace tw {

// The packaged resources: `share/twistwork` beside the `bin/` that holds the binary, as
// installed; the build tree links the same place to the source's assets folder.
std::filesystem::path AssetsRoot();

} // namespace tw
