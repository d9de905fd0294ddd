/*
 * Turns the live board and profile into JSON on request, and turns a cell's coordinates into
 * pointer events. The tap goes through the input queue instead of calling the board, so it meets
 * the same handling as a player's touch. Both sections and the command look up their singleton at
 * each call, so they can be registered before a board or profile exists.
 */
#include "src/board/BoardInspector.h"

#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/platform/Inspector.h"
#include "src/board/BoardFraming.h"
#include "src/board/MapManager.h"
#include "src/board/ScrewItem.h"
#include "src/profile/DataCenter.h"

#include <charconv>

namespace tw {

namespace {

json::Value Pair(Vec2 v) { return json::Value::array({v.x, v.y}); }

// The record's fields are written even when the piece is gone; those read from the piece then fall
// back to false, 0 or an empty name. `block.mapItem` must be set, as it is read unchecked.
json::Value CellJson(int layer, int g, const MapBlocks& block)
{
    const MapItem& m = *block.mapItem;
    const ScrewItem* piece = block.screwItem.Get();
    bool alive = block.obj && !block.obj->IsDestroying();
    json::Value cell = json::Value::object();
    cell["layer"] = layer;
    cell["g"] = g;
    cell["x"] = m.x;
    cell["y"] = m.y;
    cell["key"] = m.key;
    cell["hole"] = m.hole;
    cell["t"] = m.t;
    cell["locked"] = m.locked;
    cell["ice"] = m.ice;
    cell["hidden"] = m.hidden;
    cell["lock"] = m.lock;
    cell["canAction"] = piece && piece->canAction;
    cell["ishide"] = piece && piece->ishide;
    cell["active"] = alive && block.obj->activeInHierarchy();
    cell["alpha"] = piece && piece->holeSR ? piece->holeSR->color().a : 0.0f;
    // A Hint's ring around the hole or the screw it points at.
    cell["ringing"] = piece && piece->hintSR && piece->hintSR->enabled();
    // Where a pointer must go to touch it, in the screen's pixels from the top-left.
    if (Camera* camera = Camera::main(); camera && alive) {
        // The "screen" entry exists only with a main camera and a living piece, so a reader has to
        // test for it.
        Vec3 screen = camera->WorldToScreenPoint(block.trans->position());
        cell["screen"] = json::Value::array({screen.x, screen.y});
    }
    // The turning part the screw wears: the selected skin's picture.
    const Sprite* turning = piece && piece->keyAnimSR ? piece->keyAnimSR->sprite().get() : nullptr;
    cell["skin"] = turning ? turning->name : "";
    return cell;
}

json::Value BoardJson()
{
    // Without a board the section is an empty object, which a reader can tell from a board that
    // has no cells.
    MapManager* b = MapManager::instance;
    if (!b) {
        return json::Value::object();
    }
    json::Value out = json::Value::object();
    out["mode"] = b->gameModel == Config::GameModel::Puzzle ? "puzzle" : "normal";
    out["mapIndex"] = b->mapIndex;
    out["nowLayerIndex"] = b->nowLayerIndex;
    out["nowGroupIndex"] = b->nowGroupIndex;
    out["groups"] = b->groups;
    out["needmatch"] = b->needmatch;
    out["needmatchTotal"] = b->needmatchTotal;
    out["isGameing"] = b->isGameing;
    out["isReady"] = b->isReady;
    out["isGamePause"] = b->IsPaused();
    json::Value pausedFor = json::Value::array();
    for (std::string_view reason : b->isGamePause.Names()) {
        pausedFor.push_back(std::string(reason));
    }
    out["pausedFor"] = std::move(pausedFor);
    out["isAutoStep"] = b->isAutoStep;
    out["waitmoving"] = b->waitmoving;
    out["reviewCount"] = b->reviewCount;
    out["clickCount"] = b->clickCount;
    // A cell key such as "3_4", or null when there is none. The key is unique only within a group,
    // so it needs the layer and group beside it to name one cell.
    out["cacheScrew"] = b->cacheScrew ? json::Value(BlockKey(*b->cacheScrew->mapitem)) : json::Value(nullptr);
    Vec3 camera = b->cameraTrans ? b->cameraTrans->position() : Vec3{};
    out["camera"] = json::Value::array({camera.x, camera.y});
    out["movex"] = Pair(b->movex);
    out["movey"] = Pair(b->movey);
    out["needDealLists"] = b->needDealLists;
    json::Value cells = json::Value::array();
    // Walks every layer held, not just the one in play; "layer" is the position in this list, to
    // be compared with "nowLayerIndex".
    for (std::size_t i = 0; i < b->layers.size(); ++i) {
        for (auto& [g, group] : b->layers[i]) {
            for (auto& [key, block] : group) {
                cells.push_back(CellJson(static_cast<int>(i), g, *block));
            }
        }
    }
    out["cells"] = std::move(cells);
    return out;
}

json::Value ProfileJson()
{
    DataCenter* d = DataCenter::instance;
    if (!d) {
        return json::Value::object();
    }
    json::Value out = json::Value::object();
    out["coin"] = d->coin;
    out["ticket"] = d->ticket;
    out["swap"] = d->swap;
    out["autoStep"] = d->autoStep;
    out["skin"] = d->skin;
    out["level"] = d->level;
    out["ipuzzles"] = json::ToValue(d->ipuzzles);
    out["taskDatas"] = json::ToValue(d->taskDatas);
    out["skinunlock"] = d->skinunlock;
    out["isVolumeOn"] = d->isVolumeOn;
    out["isVibrationOn"] = d->isVibrationOn;
    out["isSymbolsOn"] = d->isSymbolsOn;
    return out;
}

// The whole text must be one number: "12" and "-3" pass, while "", "12a", "+3" and a value too
// large for int fail. `out` may already be written when the result is false, as with "12a".
bool ParseInt(const std::string& text, int& out)
{
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

// Inside the rectangle by a tenth of its size on every side, clear of its edges.
bool WellInside(const ScreenRect& r, Vec3 p)
{
    // A rectangle from 0 to 1000 accepts 100 to 900, so a cell half cut off by the view's edge is
    // scrolled to instead of tapped there.
    const float dx = r.width * 0.1f, dy = r.height * 0.1f;
    return ScreenRect{r.x + dx, r.y + dy, r.width - 2 * dx, r.height - 2 * dy}.Contains({p.x, p.y});
}

// Moves both the camera node and the camera itself: the node so that the framing's next late step
// aims at the same place, the camera so that the caller can convert positions at once. Without a
// node neither moves.
void ScrollTo(MapManager& board, Camera& camera, Vec3 target)
{
    if (!board.cameraTrans) {
        return;
    }
    board.cameraTrans->SetPosition({target.x, target.y, board.cameraTrans->position().z});
    // The framing keeps the view within the layer's edges; it would apply that next frame.
    Vec2 centre{target.x, target.y};
    // The clamp uses the frame last applied, so a cell near the layer's edge comes into view
    // without reaching the centre. A board without framing takes the target as it is.
    if (auto* framing = board.gameObject().GetComponent<BoardFraming>()) {
        centre = framing->frame().Clamp(centre);
    }
    Vec3 eye = camera.transform().position();
    camera.transform().SetPosition({centre.x, centre.y, eye.z});
}

// Checks arguments, board, cell and camera in that order, and feeds no input unless all are there.
// Success means the events were fed, not that the board accepted the tap.
InspectorReply TapCell(const std::vector<std::string>& args)
{
    int x = 0, y = 0;
    if (args.size() != 2 || !ParseInt(args[0], x) || !ParseInt(args[1], y)) {
        return {false, "usage: tapcell X Y"};
    }
    MapManager* board = MapManager::instance;
    if (!board) {
        return {false, "no board in this scene"};
    }
    MapBlocks* block = board->GetBlock(x, y);
    if (!block || !block->obj || block->obj->IsDestroying()) {
        return {false, "no cell " + args[0] + "," + args[1] + " in the group in play"};
    }
    Camera* camera = Camera::main();
    if (!camera) {
        return {false, "no world camera"};
    }
    const Vec3 cell = block->trans->position();
    Vec3 screen = camera->WorldToScreenPoint(cell);
    if (!WellInside(camera->ViewRect(), screen)) {
        // A cell scrolled out of the play area: the view goes to it first, as a drag would.
        ScrollTo(*board, *camera, cell);
        // The camera has moved, so the earlier pixel position no longer points at the cell.
        screen = camera->WorldToScreenPoint(cell);
    }
    // All three events share one position, so the press has no travel that could read as a drag.
    Input::Feed({PointerEvent::Type::Move, {screen.x, screen.y}});
    Input::Feed({PointerEvent::Type::Down, {screen.x, screen.y}});
    Input::Feed({PointerEvent::Type::Up, {screen.x, screen.y}});
    return {true, {}, 2};
}

} // namespace

void RegisterBoardInspector()
{
    Inspector::AddSection("board", BoardJson);
    Inspector::AddSection("profile", ProfileJson);
    Inspector::AddCommand("tapcell", TapCell);
}

} // namespace tw
