#pragma once

#include <filesystem>
#include <functional>

namespace tw {

// A folder whose files outlive the program. On the desktop every folder does; in a browser the
// folder lives in memory and is copied to and from the browser's storage (IndexedDB).
//
// Makes `dir` persistent and calls `ready` with true once its stored files are in place, or
// with false when the browser refuses storage (the folder then works for this visit only).
void OpenPersistentFolder(const std::filesystem::path& dir, std::function<void(bool stored)> ready);

// Copies the folder's changed files to storage. A browser writes them in one transaction, so
// storage holds the folder as it was before the call or after it, never half of it. Calls
// made while a copy is under way are folded into one more copy after it.
void PersistFolder();

// Whether the browser refused a copy since the last call (a full quota): the file was written,
// but it will not outlive the page.
bool TakeRefusedWrite();

} // namespace tw
