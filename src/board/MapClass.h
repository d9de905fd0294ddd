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

    // Each board piece plays on its own copy; the loaded record stays as the file gave it.
    MapItem Copy() const { return *this; }

    static constexpr auto JsonFields()
    {
        return std::tuple{TW_JSON_FIELD(MapItem, x),    TW_JSON_FIELD(MapItem, y),   TW_JSON_FIELD(MapItem, g),
                          TW_JSON_FIELD(MapItem, t),    TW_JSON_FIELD(MapItem, hole), TW_JSON_FIELD(MapItem, key),
                          TW_JSON_FIELD(MapItem, locked)};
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

} // namespace tw
