#pragma once

#include <cstdint>
#include <filesystem>

namespace tw {

// Free bytes the development log and the local event file always leave on the disk, so that
// they can never take the room the next save needs.
inline constexpr std::uintmax_t SaveReserveBytes = 1024 * 1024;

// Whether writing `bytes` more into `folder` keeps `reserve` bytes free on its disk; true when
// the free room cannot be told.
bool LeavesRoom(const std::filesystem::path& folder, std::uintmax_t bytes, std::uintmax_t reserve);

// `file` becomes "<file>.1", replacing the one before; when that cannot be made, the file is
// emptied instead, so that it never grows past its limit.
void KeepAsOld(const std::filesystem::path& file);

// KeepAsOld when `file` has reached `limitBytes`.
void CapFile(const std::filesystem::path& file, std::uintmax_t limitBytes);

} // namespace tw
