#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tw {

// Replaces the file at `path` with `content` so that a crash at any moment leaves either the old
// file or the new one, never a torn mix: the text goes to a fresh temporary "<name>.tmp-XXXXXX"
// in the same folder, is synced to disk, then renamed over the file. A `path` that is a symbolic
// link is written through to the file it names; the link stays. On failure the old file is
// untouched and the reason is put in *error.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content, std::string* error = nullptr);

// Whether `file` is a temporary that WriteFileAtomically left next to `path` when it was killed.
bool IsAtomicLeftover(const std::filesystem::path& file, const std::filesystem::path& path);

// Removes the temporaries WriteFileAtomically left for `path` when it was killed, beside the
// file a link at `path` names too. Only for a file no running save is writing.
void RemoveAtomicLeftovers(const std::filesystem::path& path);

} // namespace tw
