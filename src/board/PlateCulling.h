#pragma once

#include "src/board/BoardFrame.h"

namespace tw {

class MapManager;

// What is not in play (the layers still to come, a puzzle's finished groups) is drawn only
// where it lies wholly inside `plate`, the rectangle the board sits on in world units, so that
// nothing sticks out past the plate or under the bars. What is in play is always drawn.
void KeepInsidePlate(MapManager& board, const LayerExtent& plate);

} // namespace tw
