#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tw {

// Replaces the file at `path` with `content` so that a crash at any moment leaves either the old
// file or the new one, never a torn mix: the text goes to "<path>.tmp" in the same folder, is
// synced to disk, then renamed over `path`. On failure the old file is untouched and the reason
// is put in *error.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content, std::string* error = nullptr);

// The temporary file WriteFileAtomically writes next to `path`.
std::filesystem::path AtomicTempPath(const std::filesystem::path& path);

} // namespace tw
