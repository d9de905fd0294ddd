#pragma once

#include "src/board/MapClass.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tw::levels {

std::optional<std::string> ReadTextFile(const std::filesystem::path& path);
bool WriteTextFile(const std::filesystem::path& path, const std::string& text);

// The level as JSON with one cell per line, so that a changed cell is a one-line diff.
std::string LevelText(const MapClass& level);

// The distinct colour texts of the cells, holes and screws, in first-seen order.
std::vector<std::string> ColoursOf(const std::vector<MapItem>& cells);

} // namespace tw::levels
