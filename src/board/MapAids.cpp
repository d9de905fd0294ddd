/*
 * Looks for moves in the group in play, for the hint, the automatic step and the swap prop, and
 * reopens a lost board through its ad hole. The searches walk needDealLists in order, so that
 * order decides which of several moves is taken. Swaps and camera moves raise waitmoving, and
 * their callbacks lower it again once they are done.
 */
#include "src/board/MapManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "src/board/BoardRules.h"
#include "src/board/ScrewItem.h"
#include "src/profile/DataCenter.h"

namespace tw {

namespace {

// Listed keys that the current group does not hold are skipped, so a list covering several groups
// still yields blocks of the played one. The block stays owned by its group; the returned pointer
// must not outlive it.
template <typename Pred>
MapBlocks* FirstInDealList(MapManager& board, Pred pred)
{
    BlockMap* group = board.GetMapLayer() ? board.GetMapLayer()->Find(board.GetNowGroup()) : nullptr;
    if (!group) {
        return nullptr;
    }
    for (const auto& key : board.needDealLists) {
        if (auto* block = group->Find(key); block && pred(*(*block)->mapItem)) {
            return block->get();
        }
    }
    return nullptr;
}

constexpr float SearchCooldown = 2.0f;

} // namespace

MapBlocks* MapManager::GetHoleWithOutKey()
{
    return FirstInDealList(*this,
                           [](const MapItem& m) { return BoardRules::IsFreeHole(m) && BoardRules::CanReceive(m); });
}

// A screw already in a hole of its own colour is passed over, so a solved pair is not pulled
// apart.
MapBlocks* MapManager::GetKeyByHoleColor(const std::string& color)
{
    return FirstInDealList(*this, [&](const MapItem& m) {
        return m.key == color && m.hole != color && BoardRules::CanLift(m);
    });
}

MapBlocks* MapManager::GetDifferentKey()
{
    return FirstInDealList(*this,
                           [](const MapItem& m) { return BoardRules::IsMisplacedInHole(m) && BoardRules::CanLift(m); });
}

MapBlocks* MapManager::GetRainbow() { return FirstInDealList(*this, BoardRules::IsAdHole); }

// With exchange false this just reports whether a move exists; with true it also plays it. When an
// open ad hole is the sole way on, it returns true without moving anything.
bool MapManager::FindExchange(bool exchange)
{
    // An open ad hole is a move only while some screw can still be lifted into or out of it.
    const bool openAdHole = FirstInDealList(*this, BoardRules::IsOpenAdHole) != nullptr && AnyLiftableInPlay();
    // Every free hole is tried in list order, not only the first: a hole whose colour has no
    // screw left must not hide a move that another free hole offers.
    bool anyFreeHole = false;
    MapBlocks* screw = nullptr;
    // The predicate leaves its find in screw. The search stops at the first success, so a returned
    // hole has its matching screw there.
    MapBlocks* hole = FirstInDealList(*this, [&](const MapItem& m) {
        if (!BoardRules::IsFreeHole(m) || !BoardRules::CanReceive(m)) {
            return false;
        }
        anyFreeHole = true;
        screw = GetKeyByHoleColor(m.hole);
        return screw != nullptr;
    });
    if (hole) {
        if (exchange) {
            cacheScrew = screw->screwItem.Get();
            ClickItem(hole, false);
        }
        return true;
    }
    // The leading "2" means that free holes were seen but no screw fitted them, "1" that there
    // were none.
    Log::Info(std::string(anyFreeHole ? "2" : "1") + "是否解锁广告位？" + (openAdHole ? "True" : "False"));
    return openAdHole;
}

// A move still under way counts as a step, and the short circuit keeps a second one from starting.
bool MapManager::SwapAutoStep() { return waitmoving || FindExchange(true); }

// Seeks two liftable screws that sit in each other's colours, such as red in a blue hole and blue
// in a red one. The swap is charged once such a pair is found; otherwise a tip is shown and
// nothing is spent.
void MapManager::SwapTwo()
{
    if (waitmoving) {
        return;
    }
    BlockMap* group = PlayGroup();
    if (group) {
        std::vector<MapBlocks*> list;
        for (const auto& key : needDealLists) {
            if (auto* b = group->Find(key)) {
                list.push_back(b->get());
            }
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            const MapItem& a = *list[i]->mapItem;
            if (a.key.empty() || a.t != 0 || a.key == a.hole || !BoardRules::CanLift(a)) {
                continue;
            }
            // The test is symmetric, so pairs before i have already been tried.
            for (std::size_t j = i + 1; j < list.size(); ++j) {
                const MapItem& b = *list[j]->mapItem;
                if (b.t == 0 && b.key != b.hole && b.key == a.hole && b.hole == a.key && BoardRules::CanLift(b)) {
                    cacheScrew = nullptr;
                    if (DataCenter::instance) {
                        DataCenter::instance->AddSwap(-1);
                    }
                    if (host) {
                        host->DealTask(ITask::TaskType::Prop);
                    }
                    ForceSwapTwo(list[i], list[j]);
                    return;
                }
            }
        }
    }
    if (host) {
        host->ShowLocalisedTip("Nomatchingfound");
    }
}

// Needs two blocks whose screws both come home by trading places, since needmatch drops by two
// unchecked. The keys change in the records at once, while the pieces stay tied to their cells and
// merely fly across for show.
void MapManager::ForceSwapTwo(MapBlocks* a, MapBlocks* b)
{
    waitmoving = true;
    std::swap(a->mapItem->key, b->mapItem->key);
    // Two screws land: each counts against the ice, and each leaves a cell its neighbours see.
    auto settled = SettleMechanics({a, b}, {a, b});
    WeakRef<MapManager> self(this);
    // The epoch is taken at take-off. If ResetMap has run since, the landing leaves the new
    // board's waitmoving and mechanics alone.
    auto landOn = [self, epoch = buildEpoch_](MapBlocks* target, std::function<void()> then) {
        WeakRef<ScrewItem> piece = target->screwItem;
        return [self, piece, epoch, then] {
            if (self && !self->StaleSince(epoch)) {
                self->waitmoving = false;
                then();
            }
            if (piece) {
                piece->RefreshColor();
                piece->AnimFinish();
            }
        };
    };
    Vec3 toB = b->trans->position() + Vec3{0, 1.5f, 0};
    Vec3 toA = a->trans->position() + Vec3{0, 1.5f, 0};
    // The piece of a flies to b, and on arrival the piece of b is recoloured. The settling step
    // rides on this flight alone, so it runs once for the pair.
    a->screwItem->AnimFly(toB.x, toB.y, toB.z, landOn(b, settled));
    b->screwItem->AnimFly(toA.x, toA.y, toA.z, landOn(a, [] {}));
    needmatch -= 2;
    RemoveFromDeal(BlockKey(*a->mapItem));
    RemoveFromDeal(BlockKey(*b->mapItem));
    isMouseClick = false;
    StartCheckGameFinish();
}

// On false the completion is not called. On true it runs after the camera move, or when another
// move cuts that one short, but not if the board is reset first.
bool MapManager::LookHoleWithoutKey(MapBlocks* block, std::function<void()> completion)
{
    // Frame steps add float error: 2 s after the last search counts as 2 s.
    if (Time::time - clickTime < SearchCooldown - 1e-3f) {
        return false;
    }
    // Set before the search, so a search that finds nothing also starts the cooldown.
    clickTime = Time::time;
    // The Hint shows a whole move: the first free hole that a screw can go to, and that screw.
    // A board whose free holes take no screw still gets its first free hole shown.
    MapBlocks* screw = nullptr;
    // A block handed in skips the search, and no screw is ringed with it.
    MapBlocks* target = block;
    if (!target) {
        target = FirstInDealList(*this, [&](const MapItem& m) {
            return BoardRules::IsFreeHole(m) && BoardRules::CanReceive(m) &&
                   (screw = GetKeyByHoleColor(m.hole)) != nullptr;
        });
    }
    if (!target) {
        target = GetHoleWithOutKey();
    }
    if (!target) {
        return false;
    }
    waitmoving = true;
    WeakRef<MapManager> self(this);
    WeakRef<ScrewItem> piece = target->screwItem;
    WeakRef<ScrewItem> screwPiece = screw ? screw->screwItem : WeakRef<ScrewItem>();
    // Each reference is tested by itself, because the piece, the screw or the board may be gone
    // when the camera arrives.
    MoveCamera(target->trans->position(), [self, piece, screwPiece, completion = std::move(completion)] {
        if (piece) {
            piece->AnimHoleTip();
        }
        if (screwPiece) {
            screwPiece->AnimRing();
        }
        if (self) {
            self->waitmoving = false;
        }
        if (completion) {
            completion();
        }
    });
    return true;
}

void MapManager::Revivew()
{
    if (BoardScreen* screen = Screen()) {
        if (gameModel == Config::GameModel::Normal) {
            screen->StartTimer();
        }
        screen->ShowMoveOut(false);
    }
    // Done ahead of the ad hole search, so the click count restarts even on a board without such a
    // hole.
    clickCount = 0;
    std::shared_ptr<MapBlocks> adHole;
    if (BlockMap* group = PlayGroup()) {
        for (auto& [key, block] : *group) {
            if (block->mapItem->t == 1) {
                adHole = block;
                break;
            }
        }
    }
    if (!adHole) {
        Log::Error("没有找到广告孔位");
        return;
    }
    std::weak_ptr<MapBlocks> weak = adHole;
    MoveCamera(adHole->trans->position(), [weak] {
        if (auto b = weak.lock(); b && b->screwItem && b->obj && !b->obj->IsDestroying()) {
            // Undoes the lock that CreateBlock puts on ad holes, before the piece checks what it
            // can do.
            b->mapItem->locked = false;
            b->screwItem->CheckCanAction();
        }
    });
}

} // namespace tw
