#pragma once

#include "engine/platform/Json.h"
#include "src/board/MapClass.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace tw::test {

// One cell of a level fixture: where it sits, its hole and its screw ("" for none), and
// optionally its kind (t 1: an ad hole), its group and what holds its screw. It stands for the
// level record it makes.
struct Cell {
    int x = 0;
    int y = 0;
    std::string hole{};
    std::string key{};
    int t = 0;
    int g = 0;
    int ice = 0;
    bool hidden = false;
    std::string lock{};
    bool locked = false;

    operator MapItem() const
    {
        MapItem item;
        item.x = x;
        item.y = y;
        item.g = g;
        item.t = t;
        item.hole = hole;
        item.key = key;
        item.locked = locked;
        item.ice = ice;
        item.hidden = hidden;
        item.lock = lock;
        return item;
    }
};

// A cell at the next x of one long row, for rules that look only at colours and kinds.
inline Cell InRow(std::string hole, std::string key, int t = 0)
{
    static int next = 0;
    return {.x = next++, .hole = std::move(hole), .key = std::move(key), .t = t};
}

// A cell given one of the pieces that hold a screw where it is.
inline Cell Frozen(Cell cell, int ice)
{
    cell.ice = ice;
    return cell;
}

inline Cell Covered(Cell cell)
{
    cell.hidden = true;
    return cell;
}

inline Cell Padlocked(Cell cell, std::string colour)
{
    cell.lock = std::move(colour);
    return cell;
}

// One layer of a level file holding these cells.
inline std::string LayerJson(const std::vector<Cell>& cells)
{
    MapLayer layer;
    layer.mapItems.assign(cells.begin(), cells.end());
    return json::Write(layer);
}

// A level file of these layers on a grid of xCount by yCount.
inline std::string LevelJson(int xCount, int yCount, std::initializer_list<std::string> layers)
{
    std::string out = "{\"version\":\"t\",\"xCount\":" + std::to_string(xCount) +
                      ",\"yCount\":" + std::to_string(yCount) + ",\"layers\":[";
    bool first = true;
    for (const auto& l : layers) {
        out += (first ? "" : ",") + l;
        first = false;
    }
    return out + "]}";
}

} // namespace tw::test
