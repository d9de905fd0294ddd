#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tw {

// Where the player's data lives: `override` when given, else "$XDG_DATA_HOME/<appFolder>", else
// "~/.local/share/<appFolder>". Does not touch the disk.
std::filesystem::path ResolveDataDir(const std::filesystem::path& override, std::string_view appFolder);

// Creates `dir` and its parents when missing; false (with a log line) when that fails.
bool EnsureDirectory(const std::filesystem::path& dir);

// Takes the lock file `file` for the rest of the process (the system drops it when the process
// ends, however it ends). False, with the reason in *why (a clause: "is in use by ..."), when another running process holds it
// or when it cannot be taken in a folder that can be written: two games would then save over
// each other. In a folder nothing can be written to, no lock is needed.
bool HoldLockFile(const std::filesystem::path& file, std::string* why = nullptr);

} // namespace tw
