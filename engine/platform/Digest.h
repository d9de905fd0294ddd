#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

// Message digests as lower-case hexadecimal text.
std::string Md5Hex(std::string_view bytes);
std::string Sha1Hex(std::string_view bytes);
// Nothing when the file cannot be read.
std::optional<std::string> Md5FileHex(const std::filesystem::path& file);

} // namespace tw
