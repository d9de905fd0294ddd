#pragma once

namespace tw {

class MapManager;

// The solved puzzle shows its whole picture: the view widens to every group, and the last
// group's pieces turn into pixels in a wave from the top row down while the finished ones
// pulse with them. Returns the seconds it takes, after which the win dialog may open.
float RevealPicture(MapManager& board);

} // namespace tw
