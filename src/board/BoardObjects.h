#pragma once

namespace tw {

class MapManager;

// The board's scene objects: the controller with its pieces' parent, the piece template and
// the camera node ("cameraTrans", at the root, where the world camera goes).
MapManager* CreateBoardObjects();

} // namespace tw
