/*
 * Runs the ice, cover and padlock rules over the cells in play and writes the result back to the
 * board. A settling pass takes the blocks in play, copies their cells, lets BoardRules work on the
 * copies by index, then stores the new state and prepares the matching animations. Index i must
 * name the same cell in the blocks, the copies and the change lists, so nothing may reorder them
 * midway.
 */
#include "src/board/MapManager.h"

#include "engine/core/Log.h"
#include "src/board/BoardRules.h"
#include "src/board/ScrewItem.h"

namespace tw {

std::vector<MapBlocks*> MapManager::BlocksInPlay()
{
    std::vector<MapBlocks*> blocks;
    auto take = [&](BlockMap& group) {
        for (auto& [key, block] : group) {
            blocks.push_back(block.get());
        }
    };
    // A puzzle plays one group at a time, while a layer has all its groups in play at once.
    if (gameModel == Config::GameModel::Puzzle) {
        if (BlockMap* group = PlayGroup()) {
            take(*group);
        }
    } else if (LayerMap* layer = GetMapLayer()) {
        for (auto& [g, group] : *layer) {
            take(group);
        }
    }
    return blocks;
}

namespace {

std::vector<MapItem> CellsOf(const std::vector<MapBlocks*>& blocks)
{
    std::vector<MapItem> cells;
    cells.reserve(blocks.size());
    for (const MapBlocks* block : blocks) {
        cells.push_back(*block->mapItem);
    }
    return cells;
}

// A wanted block outside `blocks` adds no place, and the result follows the order of `wanted`:
// with blocks {a, b, c}, wanted {c, a} gives {2, 0}.
std::vector<std::size_t> PlacesOf(const std::vector<MapBlocks*>& blocks, const std::vector<MapBlocks*>& wanted)
{
    std::vector<std::size_t> places;
    for (const MapBlocks* w : wanted) {
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            if (blocks[i] == w) {
                places.push_back(i);
            }
        }
    }
    return places;
}

// Writes the settled mechanics back into the blocks and returns the animations of what changed.
std::function<void()> Apply(const std::vector<MapBlocks*>& blocks, const std::vector<MapItem>& cells,
                            const BoardRules::MechanicChange& change)
{
    // The key is not written back, so these three fields are all that settling changes on the live
    // cells.
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        MapItem& m = *blocks[i]->mapItem;
        m.ice = cells[i].ice;
        m.hidden = cells[i].hidden;
        m.lock = cells[i].lock;
    }
    if (change.Empty()) {
        // Callers run the result without testing it, and calling an empty std::function throws.
        return [] {};
    }
    auto pieces = [&](const std::vector<std::size_t>& places) {
        std::vector<WeakRef<ScrewItem>> out;
        for (std::size_t i : places) {
            out.push_back(blocks[i]->screwItem);
        }
        return out;
    };
    // The weak references are gathered now, while `blocks` and `change` still exist; the
    // animations may run later, when a piece may be gone.
    return [chilled = pieces(change.chilled), thawed = pieces(change.thawed), uncovered = pieces(change.uncovered),
            unlocked = pieces(change.unlocked)] {
        for (const auto& p : chilled) {
            if (p) p->AnimChill();
        }
        for (const auto& p : thawed) {
            if (p) p->AnimThaw();
        }
        for (const auto& p : uncovered) {
            if (p) p->AnimUncover();
        }
        for (const auto& p : unlocked) {
            if (p) p->AnimUnlock();
        }
    };
}

} // namespace

// The cells are settled before this returns and just the pictures wait: if the landing turns out
// stale, FlyInto drops the function, but the data has already changed.
std::function<void()> MapManager::SettleMechanics(const std::vector<MapBlocks*>& vacated,
                                                  const std::vector<MapBlocks*>& filled)
{
    const std::vector<MapBlocks*> blocks = BlocksInPlay();
    std::vector<MapItem> cells = CellsOf(blocks);
    const auto change = BoardRules::Settle(cells, PlacesOf(blocks, vacated), PlacesOf(blocks, filled));
    return Apply(blocks, cells, change);
}

void MapManager::OpenSatisfiedLocks()
{
    const std::vector<MapBlocks*> blocks = BlocksInPlay();
    std::vector<MapItem> cells = CellsOf(blocks);
    const auto change = BoardRules::OpenSatisfiedLocks(cells);
    Apply(blocks, cells, change)();
}

bool MapManager::AnyLiftableInPlay() { return BoardRules::AnyLiftable(CellsOf(BlocksInPlay())); }

void MapManager::KeepMechanicsThatFit(MapItem& copy)
{
    copy.lock = DealColor(copy.lock);
    const std::string misfit = BoardRules::MechanicMisfit(copy);
    if (misfit.empty()) {
        return;
    }
    // A cell that cannot carry what the file gives it plays as an ordinary cell.
    Log::Warning("level cell " + BlockKey(copy) + " has " + misfit + "; it plays without ice, cover or padlock");
    // All three go together, even when the misfit concerns one of them.
    copy.ice = 0;
    copy.hidden = false;
    copy.lock.clear();
}

} // namespace tw
