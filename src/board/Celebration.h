#pragma once

namespace tw {

class MapManager;

// The won level's last layer leaves the board: its pieces fly off and confetti bursts over
// where they were, behind the win dialog.
void Celebrate(MapManager& board);

} // namespace tw
