#pragma once

#include <filesystem>

namespace tw {

// The length in seconds of a WAV or Ogg Vorbis file, read from its headers without decoding;
// 0 for anything else or a damaged file.
float ClipDuration(const std::filesystem::path& file);

} // namespace tw
