#include "src/board/MapManager.h"

#include "src/board/ScrewItem.h"
#include "src/board/BoardRules.h"
#include "src/profile/DataCenter.h"

namespace tw {

namespace {
// Screws placed by hand between two rewards of 10 coins (and an interstitial).
constexpr int ClicksPerReward = 50;
} // namespace

void MapManager::ClickItem(MapBlocks* block, bool playerTap)
{
    if (waitmoving || !block || !block->screwItem) {
        return;
    }
    MapItem& cell = *block->mapItem;
    if (!BoardRules::CanAct(cell)) {
        return; // a solved cell
    }
    isMouseClick = playerTap;
    ScrewItem* piece = block->screwItem.Get();
    if (playerTap) {
        if (WasDrag()) {
            return;
        }
        if (piece == cacheScrew) {
            piece->AnimDown();
            cacheScrew = nullptr;
            return;
        }
    }
    if (!cell.key.empty() && !BoardRules::CanLift(cell)) {
        // Held by ice, a cover or a padlock: nothing moves, and a lifted screw stays up.
        if (playerTap) {
            piece->AnimBlocked();
        }
        return;
    }
    if (ScrewItem* liftedPiece = cacheScrew.Get(); liftedPiece && cell.key.empty()) {
        DropLifted(*liftedPiece, *block, playerTap);
        return;
    }
    if (cell.key.empty() && BoardRules::IsPadlocked(cell)) {
        return;
    }
    // The tapped screw is lifted, and replaces any earlier selection.
    if (ScrewItem* liftedPiece = cacheScrew.Get()) {
        liftedPiece->AnimDown();
    }
    piece->AnimUp();
    cacheScrew = piece;
}

void MapManager::DropLifted(ScrewItem& liftedPiece, MapBlocks& block, bool playerTap)
{
    MapItem& lifted = *liftedPiece.mapitem;
    if (!BoardRules::Takes(*block.mapItem, lifted)) {
        // Wrong colour: the screw stays lifted, and the hole says no.
        if (playerTap) {
            block.screwItem->AnimWrong();
        }
        return;
    }
    if (lifted.key.empty()) {
        cacheScrew = nullptr; // a free hole was picked: nothing to fly, nothing to count
        return;
    }
    FlyInto(liftedPiece, block);
    if (playerTap) {
        PayHandPlacement();
    }
}

void MapManager::FlyInto(ScrewItem& liftedPiece, MapBlocks& block)
{
    MapItem& cell = *block.mapItem;
    MapItem& lifted = *liftedPiece.mapitem;
    const bool match = BoardRules::IsMatch(cell, lifted);
    waitmoving = true;
    cell.key = lifted.key;
    lifted.key.clear();
    if (match) {
        --needmatch;
        RemoveFromDeal(BlockKey(cell));
    }
    std::vector<MapBlocks*> vacated;
    if (MapBlocks* from = BlockOf(&liftedPiece)) {
        vacated.push_back(from);
    }
    auto settled = SettleMechanics(vacated, {&block});
    Vec3 target = block.trans->position() + Vec3{0, 1.5f, 0};
    WeakRef<MapManager> self(this);
    WeakRef<ScrewItem> landing = block.screwItem;
    liftedPiece.AnimFly(target.x, target.y, target.z, [self, landing, settled, epoch = buildEpoch_] {
        if (!self || self->StaleSince(epoch)) {
            return;
        }
        self->cacheScrew = nullptr;
        self->waitmoving = false;
        if (landing) {
            landing->AnimFinish();
        }
        settled();
        self->StartCheckGameFinish();
    });
}

void MapManager::PayHandPlacement()
{
    if (++clickCount < ClicksPerReward) {
        return;
    }
    clickCount = 0;
    if (host) {
        host->ShowInsert();
    }
    if (DataCenter::instance) {
        DataCenter::instance->AddCoin(10);
    }
}

} // namespace tw
