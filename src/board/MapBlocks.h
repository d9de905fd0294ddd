#pragma once

#include "engine/core/Ref.h"
#include "src/board/BoardRules.h"

#include <memory>

namespace tw {

class GameObject;
class Transform;
class ScrewItem;

// One live board cell: its piece and its own copy of the level record, shared with the piece.
// A cleared layer's blocks stay listed after their pieces are gone, so the piece is held
// weakly; `trans` is only valid while `obj` is alive.
struct MapBlocks {
    WeakRef<GameObject> obj;
    Transform* trans = nullptr;
    WeakRef<ScrewItem> screwItem;
    std::shared_ptr<MapItem> mapItem = std::make_shared<MapItem>();
};

} // namespace tw
