#pragma once

#include "engine/platform/Json.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace tw {

// One cell of a level: a hole of colour `hole`, holding a screw of colour `key` (empty: free).
struct MapItem {
    int x = 0;
    int y = 0;
    int g = 0;
    int t = 0; // 0 ordinary hole, 1 ad hole
    std::string hole;
    std::string key;
    bool locked = false;
    // Placements still needed to break the ice on this cell's screw (0: not frozen).
    int ice = 0;
    // The screw shows a question cap instead of its colour until a neighbour moves.
    bool hidden = false;
    // A padlock in this colour holds the cell until every screw of the colour is home ("": none).
    std::string lock;

    // Each board piece plays on its own copy; the loaded record stays as the file gave it.
    MapItem Copy() const { return *this; }

    static constexpr auto JsonFields()
    {
        return std::tuple{TW_JSON_FIELD(MapItem, x),
                          TW_JSON_FIELD(MapItem, y),
                          TW_JSON_FIELD(MapItem, g),
                          TW_JSON_FIELD(MapItem, t),
                          TW_JSON_FIELD(MapItem, hole),
                          TW_JSON_FIELD(MapItem, key),
                          TW_JSON_FIELD(MapItem, locked),
                          TW_JSON_OPTIONAL_FIELD(MapItem, ice),
                          TW_JSON_OPTIONAL_FIELD(MapItem, hidden),
                          TW_JSON_OPTIONAL_FIELD(MapItem, lock)};
    }
};

struct MapLayer {
    std::vector<std::string> colors; // authoring data; the board never reads it
    std::vector<MapItem> mapItems;

    static constexpr auto JsonFields()
    {
        return std::tuple{TW_JSON_FIELD(MapLayer, colors), TW_JSON_FIELD(MapLayer, mapItems)};
    }
};

struct MapClass {
    std::string version;
    int xCount = 0;
    int yCount = 0;
    std::vector<MapLayer> layers; // layer 0 is played first

    static constexpr auto JsonFields()
    {
        return std::tuple{TW_JSON_FIELD(MapClass, version), TW_JSON_FIELD(MapClass, xCount),
                          TW_JSON_FIELD(MapClass, yCount), TW_JSON_FIELD(MapClass, layers)};
    }
};

// Reads a level text; nothing, with the reason in *error, when it is not a level record.
inline std::optional<MapClass> ReadMapClass(std::string_view text, std::string* error = nullptr)
{
    return json::Read<MapClass>(text, error);
}

// The largest board the game shows: beyond it a level would stall the build for seconds and
// never fit the screen.
constexpr int MaxGridSide = 64;
constexpr std::size_t MaxLayerCells = 4096;
constexpr std::size_t MaxLayers = 64;

// Whether a level fits the board; the reason in *error when it does not.
inline bool LevelFitsBoard(const MapClass& level, std::string* error = nullptr)
{
    auto refuse = [&](std::string why) {
        if (error) {
            *error = std::move(why);
        }
        return false;
    };
    if (level.layers.empty()) {
        return refuse("no layers");
    }
    if (level.layers.size() > MaxLayers) {
        return refuse(std::to_string(level.layers.size()) + " layers, more than " + std::to_string(MaxLayers));
    }
    if (level.xCount < 0 || level.yCount < 0 || level.xCount > MaxGridSide || level.yCount > MaxGridSide) {
        return refuse("a grid of " + std::to_string(level.xCount) + " x " + std::to_string(level.yCount) +
                      ", beyond " + std::to_string(MaxGridSide) + " x " + std::to_string(MaxGridSide));
    }
    for (std::size_t i = 0; i < level.layers.size(); ++i) {
        const auto& cells = level.layers[i].mapItems;
        if (cells.size() > MaxLayerCells) {
            return refuse("layer " + std::to_string(i) + " has " + std::to_string(cells.size()) + " cells, more than " +
                          std::to_string(MaxLayerCells));
        }
        for (const MapItem& cell : cells) {
            if (cell.x < 0 || cell.y < 0 || cell.x >= MaxGridSide || cell.y >= MaxGridSide) {
                return refuse("layer " + std::to_string(i) + " has a cell at (" + std::to_string(cell.x) + "," +
                              std::to_string(cell.y) + "), off a " + std::to_string(MaxGridSide) + " x " +
                              std::to_string(MaxGridSide) + " board");
            }
        }
    }
    return true;
}

} // namespace tw
