#pragma once

#include "src/board/MapClass.h"

#include <memory>
#include <string>

namespace tw {

class GameObject;
class Transform;
class ScrewItem;

// One live board cell: its piece and its own copy of the level record, shared with the piece.
struct MapBlocks {
    GameObject* obj = nullptr;
    Transform* trans = nullptr;
    ScrewItem* screwItem = nullptr;
    std::shared_ptr<MapItem> mapItem = std::make_shared<MapItem>();
};

// "{x}_{y}": unique within a group.
inline std::string BlockKey(int x, int y) { return std::to_string(x) + "_" + std::to_string(y); }
inline std::string BlockKey(const MapItem& item) { return BlockKey(item.x, item.y); }

} // namespace tw
