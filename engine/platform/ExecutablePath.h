#pragma once

#include <filesystem>

namespace tw {

// Where the running program's file is, so that it can find what is installed beside it;
// empty when the system does not say.
std::filesystem::path ExecutablePath();

} // namespace tw
