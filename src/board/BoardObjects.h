#pragma once

namespace tw {

class MapManager;

// The board's scene objects: the controller with its pieces' parent, the piece template and
// the camera node ("cameraTrans", at the root, where the world camera goes), and the framing
// that chooses what that camera shows once it is given one.
MapManager* CreateBoardObjects();

} // namespace tw
