#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace tw {

class MapManager;
class SpriteRenderer;

// The lighter rounded plate the board sits on: it follows the cells in play (all the built
// cells when the board has no framing) and is hidden while no level is built. What is not in
// play is drawn only inside it.
class BoardPlate : public Component {
public:
    MapManager* board = nullptr;
    // World units of plate around the outermost cells' centres.
    float margin = 1.5f;
    // Well behind every layer of pieces.
    static constexpr float Depth = 40;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    SpriteRenderer* renderer_ = nullptr;
    Vec2 shownSize_;
};

} // namespace tw
