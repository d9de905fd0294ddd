/*
 * Loads a level record, builds its pieces over several frames and keeps the counts of what is left
 * to solve. InitMap has to succeed first: it checks the record and resets the old board, after
 * which a normal level builds all its layers and a puzzle builds its current group, then missing
 * earlier ones. Blocks are stored by layer, group and cell key, and nowLayerIndex and
 * nowGroupIndex choose the part in play. Each build ends by counting misplaced screws, opening
 * satisfied locks and checking whether there is anything to do.
 */
#include "src/board/MapManager.h"

#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Time.h"
#include "engine/platform/Resources.h"
#include "engine/tween/Tweens.h"
#include "src/board/BoardRules.h"
#include "src/board/ScrewItem.h"
#include "src/profile/DataCenter.h"

#include <algorithm>

namespace tw {

void MapManager::Awake() { ClaimInstance(instance, *this); }

void MapManager::OnDestroy() { ReleaseInstance(instance, *this); }

// The replacements are not themselves replaced, so a colour may pass through here twice unharmed.
// That matters because CreateBlock writes the result back into the level record.
std::string MapManager::DealColor(const std::string& color)
{
    if (color == "#000000") return "#303030";
    if (color == "#18005D") return "#0A46D2";
    if (color == "#D3D3D3") return "#B3B3B3";
    return color;
}

// Loading and checking come before any member changes, so a missing or unusable level leaves the
// current board untouched.
bool MapManager::InitMap(Config::GameModel mode, int index)
{
    const bool puzzle = mode == Config::GameModel::Puzzle;
    std::string name = (puzzle ? "maps/puzzle_" : "maps/normal_") + std::to_string(index);
    auto text = Resources::Instance().LoadText(name);
    if (!text) {
        Log::Error("level " + name + " not found; the level is not opened");
        return false;
    }
    std::string error;
    auto level = ReadMapClass(*text, &error);
    if (!level || !LevelFitsBoard(*level, &error)) {
        Log::Error("level " + name + " is unusable (" + error + "); the level is not opened");
        return false;
    }
    isGameing = true;
    mapIndex = index;
    gameModel = mode;
    mapClass = std::move(*level);
    xCount = mapClass.xCount;
    yCount = mapClass.yCount;
    // Must precede the puzzle lines below, because it zeroes nowGroupIndex, which they restore
    // from the saved position.
    ResetMap();
    nowPuzzle = nullptr;
    if (puzzle && DataCenter::instance) {
        // Level numbers start at 1 and saved records at 0: puzzle_1 reads GetPuzzle(0).
        nowPuzzle = &DataCenter::instance->GetPuzzle(mapIndex - 1);
        nowGroupIndex = nowPuzzle->g;
    }
    return true;
}

void MapManager::CreateNormal() { StartRoutine("WaitCreateNormal", WaitCreateNormal()); }

void MapManager::CreatePuzzle() { StartRoutine("WaitCreatePuzzle", WaitCreatePuzzle()); }

void MapManager::ResetMap()
{
    // A build, an end check or a camera move of the old board must not go on into the new one.
    StopAllRoutines();
    if (cameraTrans) {
        Tweens::Kill(cameraTrans->gameObject());
    }
    // Dropped without being called, unlike in MoveCamera, where a replaced completion still runs.
    cameraMoveDone_ = nullptr;
    // Flights begun on the old board hold the previous number and recognise by it that they are
    // stale.
    ++buildEpoch_;
    waitmoving = false;
    idleTime = Time::time;
    isAutoStep = isReady = isRevealing = false;
    isGamePause.Clear();
    nowLayerIndex = nowGroupIndex = needmatchTotal = needmatch = clickCount = 0;
    reviewCount = host ? host->Tunable().ReviewCount : Tunables{}.ReviewCount;
    // The ranges start inside out, so the first piece sets both ends: one at x = 2 gives (2, 2),
    // and later ones widen it.
    movex = {100000, -100000};
    movey = {100000, -100000};
    layers.clear();
    groups.clear();
    cacheScrew = nullptr;
    if (screwParent) {
        for (int i = 0; i < screwParent->childCount(); ++i) {
            GameObject::Destroy(&screwParent->GetChild(i)->gameObject());
        }
    }
}

// Collects the distinct group numbers of all layers in rising order. nowGroupIndex is a position
// in this list, not a group number: with groups 2, 5 and 9, index 1 means group 5.
void MapManager::StatisticsGroup()
{
    groups.clear();
    for (const auto& layer : mapClass.layers) {
        for (const auto& cell : layer.mapItems) {
            if (std::find(groups.begin(), groups.end(), cell.g) == groups.end()) {
                groups.push_back(cell.g);
            }
        }
    }
    std::sort(groups.begin(), groups.end());
}

// The fallback 0 may also be a real group number, so the result does not reveal a bad index.
int MapManager::GetNowGroup() const
{
    if (nowGroupIndex < 0 || nowGroupIndex >= static_cast<int>(groups.size())) {
        return 0;
    }
    return groups[static_cast<std::size_t>(nowGroupIndex)];
}

// Reads the loaded record, whereas GetMapLayer reads the built blocks and returns null until the
// build has added the layer.
const MapLayer* MapManager::GetLayerData() const
{
    if (nowLayerIndex < 0 || nowLayerIndex >= static_cast<int>(mapClass.layers.size())) {
        return nullptr;
    }
    return &mapClass.layers[static_cast<std::size_t>(nowLayerIndex)];
}

LayerMap* MapManager::GetMapLayer()
{
    if (nowLayerIndex < 0 || nowLayerIndex >= static_cast<int>(layers.size())) {
        return nullptr;
    }
    return &layers[static_cast<std::size_t>(nowLayerIndex)];
}

// Null stands for a layer not yet built as well as for a group that is absent from it.
BlockMap* MapManager::PlayGroup()
{
    LayerMap* layer = GetMapLayer();
    return layer ? layer->Find(GetNowGroup()) : nullptr;
}

MapBlocks* MapManager::GetBlock(int x, int y)
{
    BlockMap* group = PlayGroup();
    if (!group) {
        return nullptr;
    }
    auto* found = group->Find(BlockKey(x, y));
    return found ? found->get() : nullptr;
}

// Searches the group in play alone; a piece of another layer or group gives null.
MapBlocks* MapManager::BlockOf(const ScrewItem* piece)
{
    if (BlockMap* group = PlayGroup()) {
        for (auto& [key, block] : *group) {
            if (block->screwItem == piece) {
                return block.get();
            }
        }
    }
    return nullptr;
}

// Makes the piece and its block but does not file them. The caller adds the block to a group and
// must destroy the piece itself if the spot is taken.
std::shared_ptr<MapBlocks> MapManager::CreateBlock(MapItem& cell, int layerIndex)
{
    // The cell is a reference, so the dealt colours also land in the level record, and a later
    // rebuild starts from them.
    cell.key = DealColor(cell.key);
    cell.hole = DealColor(cell.hole);
    if (cell.t == 1) {
        cell.key.clear();
        cell.hole.clear();
    }
    auto block = std::make_shared<MapBlocks>();
    *block->mapItem = cell.Copy();
    // Overrides the file's value: ad holes start locked, ordinary holes do not.
    block->mapItem->locked = cell.t == 1;
    KeepMechanicsThatFit(*block->mapItem);

    GameObject* piece = GameObject::Instantiate(screwitem, screwParent);
    if (!piece) {
        piece = GameObject::Create("piece", screwParent);
    }
    block->obj = piece;
    block->obj->SetActive(true);
    block->obj->SetName(std::to_string(cell.x) + "_" + std::to_string(cell.y) + "_" + std::to_string(cell.g));
    block->trans = &block->obj->transform();
    // Odd layers sit half a cell over on both axes. With size 1, cell (2, 3) of layer 1 stands at
    // (2.5, 3.5, 1).
    float offset = layerIndex % 2 == 1 ? size * 0.5f : 0.0f;
    Vec3 local{cell.x * size + offset, cell.y * size + offset, static_cast<float>(layerIndex)};
    block->trans->SetLocalPosition(local);

    auto* item = piece->GetComponent<ScrewItem>();
    block->screwItem = item ? item : piece->AddComponent<ScrewItem>();
    block->screwItem->board = this;
    WeakRef<MapManager> self(this);
    // The piece keeps this callback, so weak references stop it from holding the block alive or
    // reaching a board that is gone.
    std::weak_ptr<MapBlocks> weakBlock = block;
    block->screwItem->Init(block->mapItem, [self, weakBlock] {
        auto b = weakBlock.lock();
        if (self && b) {
            self->ClickItem(b.get(), true);
        }
    });

    // These ranges are the limits DragCamera holds the camera to.
    movex.x = std::min(movex.x, local.x);
    movex.y = std::max(movex.y, local.x);
    movey.x = std::min(movey.x, local.y);
    movey.y = std::max(movey.y, local.y);
    return block;
}

Routine MapManager::WaitCreateNormal()
{
    // Held up over all the frames of the build and lowered when the pieces stand.
    waitmoving = true;
    co_await WaitForEndOfFrame{};
    StatisticsGroup();
    Vec3 start{};
    for (std::size_t i = 0; i < mapClass.layers.size(); ++i) {
        layers.emplace_back();
        const int layerIndex = static_cast<int>(i);
        for (auto& cell : mapClass.layers[i].mapItems) {
            auto block = CreateBlock(cell, layerIndex);
            std::string key = BlockKey(cell);
            block->obj->SetName(std::to_string(layerIndex) + "_" + key);
            if (!layers.back().GetOrAdd(cell.g).Add(key, block)) {
                // Two cells on one spot: the first one stays, the other is not played.
                Log::Warning("level cell " + key + " of layer " + std::to_string(layerIndex) +
                             " cannot be added: the spot is taken");
                GameObject::Destroy(block->obj.Get());
                continue;
            }
            // A start near zero means that no free hole has been found yet, so a hole at the world
            // origin does not count as one.
            if (start.SqrMagnitude() < 1e-10f && BoardRules::IsFreeHole(*block->mapItem)) {
                start = block->trans->position();
            }
            // Layers other than the current one are hidden. A fresh normal level has group index
            // 0, so layer 2 passes 0.8.
            block->screwItem->SetHide(nowLayerIndex != layerIndex,
                                      static_cast<float>(layerIndex - nowGroupIndex) * 0.4f);
        }
        // One layer is built per frame, which spreads the load.
        co_await WaitForEndOfFrame{};
    }
    if (cameraTrans) {
        cameraTrans->SetPosition(start);
    }
    waitmoving = false;
    // Has to be set before ClearIfNothingToDo, which does nothing on a board that is not ready;
    // needmatch must be counted by then too.
    isReady = true;
    CheckNormalDeal();
    OpenSatisfiedLocks();
    RefreshUI();
    if (BoardScreen* screen = Screen()) {
        screen->OnMapInited();
    }
    ClearIfNothingToDo();
}

void MapManager::ClearIfNothingToDo()
{
    // A layer or group without a misplaced screw would never see its last screw land.
    if (isReady && needmatch <= 0) {
        StartCheckGameFinish();
    }
}

// Counts all groups of the current layer, and sets the total along with the remainder, so progress
// starts from nothing for that layer.
void MapManager::CheckNormalDeal()
{
    BoardRules::DealCount count;
    if (LayerMap* layer = GetMapLayer()) {
        for (auto& [g, group] : *layer) {
            for (auto& [key, block] : group) {
                count.Add(*block->mapItem);
            }
        }
    }
    needDealLists = std::move(count.needDealLists);
    needmatch = needmatchTotal = count.needmatch;
}

Routine MapManager::WaitCreatePuzzle()
{
    waitmoving = true;
    co_await WaitForEndOfFrame{};
    needmatch = 0;
    needDealLists.clear();
    BoardRules::DealCount count;
    if (nowLayerIndex >= static_cast<int>(mapClass.layers.size())) {
        Log::Error("puzzle " + std::to_string(mapIndex) + " has no layer " + std::to_string(nowLayerIndex));
        // Lowered before leaving, or the board would go on waiting for a build that has ended.
        waitmoving = false;
        co_return;
    }
    // The layer is added once; later groups of the same puzzle join the one already there.
    if (static_cast<int>(layers.size()) <= nowLayerIndex) {
        layers.emplace_back();
        StatisticsGroup();
    }
    // A saved position past the last group (the file changed since) starts the puzzle over.
    if (nowGroupIndex >= static_cast<int>(groups.size())) {
        nowGroupIndex = 0;
    }
    const int g = GetNowGroup();
    Vec3 start{};
    int counter = 0;
    auto& layerData = mapClass.layers[static_cast<std::size_t>(nowLayerIndex)];
    for (auto& cell : layerData.mapItems) {
        if (cell.g != g) {
            continue;
        }
        auto block = CreateBlock(cell, nowLayerIndex);
        std::string key = BlockKey(cell);
        block->obj->SetName(std::to_string(g) + "_" + key);
        if (!GetMapLayer()->GetOrAdd(g).Add(key, block)) {
            Log::Warning("puzzle cell " + key + " of group " + std::to_string(g) + " cannot be added: the spot is taken");
            GameObject::Destroy(block->obj.Get());
            continue;
        }
        const MapItem& item = *block->mapItem;
        count.Add(item);
        if (start.SqrMagnitude() < 1e-10f && BoardRules::IsFreeHole(item)) {
            start = block->trans->position();
        }
        // A pause after every 20 placed cells: 45 of them make two pauses. Cells of other groups
        // and refused ones are not counted.
        if (++counter % 20 == 0) {
            co_await WaitForEndOfFrame{};
        }
    }
    isReady = true;
    // The count is gathered in a local and published after the last cell, so no half-built total
    // is shown between frames.
    needDealLists = std::move(count.needDealLists);
    needmatch = needmatchTotal = count.needmatch;
    OpenSatisfiedLocks();
    if (BoardScreen* screen = Screen()) {
        screen->DrawMini();
    }
    RefreshUI();
    WeakRef<MapManager> self(this);
    MoveCamera(start, [self] {
        if (!self) {
            return;
        }
        // Input waits for the camera as well as the build; the check for an already solved group
        // comes last.
        self->waitmoving = false;
        if (BoardScreen* screen = self->Screen()) {
            screen->OnMapInited();
        }
        self->ClearIfNothingToDo();
    });
    std::vector<int> old;
    for (int group : groups) {
        if (group >= g) {
            continue;
        }
        // Finds earlier groups without blocks. A game resumed at group 3 of 1, 2, 3 lists 1 and 2;
        // one that reached it by playing has them built, and the list is empty.
        const BlockMap* built = GetMapLayer()->Find(group);
        if (!built || built->empty()) {
            old.push_back(group);
        }
    }
    StartRoutine("RebuildOld", RebuildOld(std::move(old)));
}

// The list is taken by value, since the routine outlives the call that started it. The cells get
// pieces but enter neither needmatch nor needDealLists, and ad holes are left out.
Routine MapManager::RebuildOld(std::vector<int> oldGroups)
{
    int counter = 0;
    const int layerIndex = nowLayerIndex;
    for (auto& cell : mapClass.layers[static_cast<std::size_t>(layerIndex)].mapItems) {
        if (cell.t == 1 || std::find(oldGroups.begin(), oldGroups.end(), cell.g) == oldGroups.end()) {
            continue;
        }
        auto block = CreateBlock(cell, layerIndex);
        std::string key = BlockKey(cell);
        block->obj->SetName(std::to_string(cell.g) + "_" + key);
        block->screwItem->SetAlpha();
        // The layer is looked up afresh for each cell, as frames pass in between. A cell that
        // cannot be filed loses its piece.
        if (LayerMap* layer = GetMapLayer(); !layer || !layer->GetOrAdd(cell.g).Add(key, block)) {
            GameObject::Destroy(block->obj.Get());
        }
        if (++counter % 20 == 0) {
            co_await WaitForEndOfFrame{};
        }
    }
}

void MapManager::RefreshLayer()
{
    // Layers before the current one are not touched, and a negative index is raised to 0 before
    // the conversion to unsigned.
    for (std::size_t i = static_cast<std::size_t>(std::max(nowLayerIndex, 0)); i < layers.size(); ++i) {
        const int layerIndex = static_cast<int>(i);
        for (auto& [g, group] : layers[i]) {
            for (auto& [key, block] : group) {
                // Blocks outlast their pieces, so each is checked before use.
                if (block->screwItem && block->obj && !block->obj->IsDestroying()) {
                    block->screwItem->SetHide(layerIndex != nowLayerIndex,
                                              static_cast<float>(layerIndex - nowGroupIndex) * 0.4f);
                }
            }
        }
    }
}

// Null when no host is set, so callers test the result before using it.
BoardScreen* MapManager::Screen() { return host ? host->Screen(gameModel) : nullptr; }

void MapManager::RefreshUI()
{
    if (BoardScreen* screen = Screen()) {
        screen->RefreshUI();
    }
}

void MapManager::ShowMoveOut(bool show)
{
    if (BoardScreen* screen = Screen()) {
        screen->ShowMoveOut(show);
    }
}

// An absent key is ignored. Erasing keeps the order of the rest, on which the move searches
// depend.
void MapManager::RemoveFromDeal(const std::string& key)
{
    auto it = std::find(needDealLists.begin(), needDealLists.end(), key);
    if (it != needDealLists.end()) {
        needDealLists.erase(it);
    }
}

} // namespace tw
