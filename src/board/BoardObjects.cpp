/*
 * Assembles the board in code: the controller comes first, then the nodes and template it points
 * to. The framing gets its board but no camera, so its late step does nothing until one is set.
 */
#include "src/board/BoardObjects.h"

#include "engine/core/GameObject.h"
#include "src/board/BoardFraming.h"
#include "src/board/MapManager.h"
#include "src/board/PieceArt.h"

namespace tw {

MapManager* CreateBoardObjects()
{
    GameObject* object = GameObject::Create("MapManager");
    auto* board = object->AddComponent<MapManager>();
    board->screwParent = &GameObject::Create("screws", &object->transform())->transform();
    board->screwitem = PieceArt::PieceTemplate();
    board->cameraTrans = &GameObject::Create("cameraTrans")->transform();
    // After the board's own late step, which drags the camera.
    object->AddComponent<BoardFraming>()->board = board;
    return board;
}

} // namespace tw
