/*
 * Splits a level into the parts a player clears in one go; the file name's prefix tells whether
 * that split goes by layer or by the `g` of the cells.
 */
#include "src/levelcheck/PlayUnit.h"

#include <filesystem>
#include <map>

namespace tw::levels {

Config::GameModel KindFromFileName(std::string_view path)
{
    const std::string stem = std::filesystem::path(path).stem().string();
    return stem.starts_with("puzzle") ? Config::GameModel::Puzzle : Config::GameModel::Normal;
}

std::vector<PlayUnit> PlayUnits(const MapClass& level, Config::GameModel kind)
{
    std::vector<PlayUnit> units;
    if (kind == Config::GameModel::Normal) {
        for (std::size_t i = 0; i < level.layers.size(); ++i) {
            units.push_back({static_cast<int>(i), level.layers[i].mapItems.empty() ? 0 : level.layers[i].mapItems[0].g,
                             level.layers[i].mapItems});
        }
        return units;
    }
    if (level.layers.empty()) {
        return units;
    }
    // The ordered map is what yields ascending groups: cells with g 2, 0, 2 come out as group 0
    // with one cell, then group 2 with two.
    std::map<int, PlayUnit> byGroup;
    for (const MapItem& cell : level.layers[0].mapItems) {
        PlayUnit& unit = byGroup[cell.g];
        unit.group = cell.g;
        unit.cells.push_back(cell);
    }
    for (auto& [group, unit] : byGroup) {
        units.push_back(std::move(unit));
    }
    return units;
}

} // namespace tw::levels
