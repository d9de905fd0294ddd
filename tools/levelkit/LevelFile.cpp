/*
 * Reads and writes whole files byte for byte, lays a level out as JSON text and gathers the
 * colours its cells use.
 */
#include "tools/levelkit/LevelFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tw::levels {

std::optional<std::string> ReadTextFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // An empty file gives an empty string, while one that cannot be opened gives nullopt.
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteTextFile(const std::filesystem::path& path, const std::string& text)
{
    // Replaces earlier contents; a missing folder is not created, and the result is then false.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

std::string LevelText(const MapClass& level)
{
    std::string text = "{\n";
    text += "  \"version\": " + json::Value(level.version).dump() + ",\n";
    text += "  \"xCount\": " + std::to_string(level.xCount) + ",\n";
    text += "  \"yCount\": " + std::to_string(level.yCount) + ",\n";
    text += "  \"layers\": [";
    for (std::size_t i = 0; i < level.layers.size(); ++i) {
        const MapLayer& layer = level.layers[i];
        // The separator goes before each entry but the first, so no comma trails and an empty list
        // stays valid JSON.
        text += i == 0 ? "\n" : ",\n";
        text += "    {\n      \"colors\": " + json::ToValue(layer.colors).dump() + ",\n";
        text += "      \"mapItems\": [";
        for (std::size_t j = 0; j < layer.mapItems.size(); ++j) {
            text += j == 0 ? "\n        " : ",\n        ";
            text += json::Write(layer.mapItems[j]);
        }
        text += "\n      ]\n    }";
    }
    text += "\n  ]\n}\n";
    return text;
}

std::vector<std::string> ColoursOf(const std::vector<MapItem>& cells)
{
    std::vector<std::string> colours;
    for (const MapItem& cell : cells) {
        // The hole comes before the screw: a cell with hole A and screw B adds A, then B.
        for (const std::string* text : {&cell.hole, &cell.key}) {
            if (!text->empty() && std::find(colours.begin(), colours.end(), *text) == colours.end()) {
                colours.push_back(*text);
            }
        }
    }
    return colours;
}

} // namespace tw::levels
