/*
 * Drives the two guided tutorials as chains of steps. A step finds its target cell on the board,
 * sets the overlay's tap callback and then places the pointer, spotlight and tip. The callback
 * plays the move through the board and either opens the next step or hides the overlay. Callbacks
 * keep cell coordinates instead of block pointers and look the block up again when they run. A
 * step that lacks its target abandons the tutorial, and a tutorial's key is stored in its last
 * callback.
 */
#include "src/screens/level/TutorialsGame.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "src/board/MapBlocks.h"
#include "src/board/ScrewItem.h"
#include "src/kit/LocalInit.h"
#include "src/kit/LogicManager.h"
#include "src/profile/DataCenter.h"
#include "src/screens/level/TutorialBase.h"

namespace tw {
namespace {

constexpr float HandSize = 2.1f;
constexpr float TipDelay = 1;
// Spotlight radius in cells of the board.
constexpr float SpotPerCell = 0.72f;

// Without a DataCenter the level counts as 0, so the stored key alone decides.
bool Offered(const char* key)
{
    const int won = DataCenter::instance ? DataCenter::instance->level : 0;
    return won <= 0 && !Prefs::Instance().HasKey(key);
}

} // namespace

MapBlocks* TutorialsGame::BlockAt(int x, int y) const
{
    BoardControl* control = board.Get();
    return control ? control->GetBlock(x, y) : nullptr;
}

void TutorialsGame::Move(MapBlocks* block) const
{
    if (BoardControl* control = board.Get(); control && block) {
        control->ClickItem(block, false);
    }
}

// Asks for the state in the hierarchy, so the guide also counts as inactive while a parent of the
// overlay is hidden.
bool TutorialsGame::active() const { return tbase && tbase->gameObject().activeInHierarchy(); }

void TutorialsGame::ShowBase()
{
    if (tbase) {
        tbase->gameObject().SetActive(true);
    }
}

// The layer and cell numbers keep their last values; the empty step is what tells a reader that
// nothing is shown.
void TutorialsGame::HideBase()
{
    step_.clear();
    target_ = nullptr;
    if (tbase) {
        tbase->SetCallBack(nullptr);
        tbase->gameObject().SetActive(false);
    }
}

void TutorialsGame::Abandon(const std::string& why)
{
    // Logged before HideBase, which clears the step name used in the message.
    Log::Warning("tutorial " + step_ + " skipped: " + why);
    HideBase();
}

void TutorialsGame::Step1()
{
    // Runs before the test, so an overlay left up by an earlier run goes away even when the
    // tutorial is no longer offered.
    HideBase();
    if (Offered(Step1Key)) {
        ShowBase();
        ShowStep1_1();
    }
}

void TutorialsGame::Step2()
{
    if (Offered(Step2Key)) {
        ShowBase();
        ShowStep2_1();
    }
}

void TutorialsGame::ShowStep1_1()
{
    step_ = "1_1";
    BoardControl* control = board.Get();
    MapBlocks* hole = control ? control->GetHoleWithOutKey() : nullptr;
    // A hole can only have come from a control, so control needs no second null test here.
    MapBlocks* screw = hole ? control->GetKeyByHoleColor(hole->mapItem->hole) : nullptr;
    if (!hole || !screw) {
        Abandon("the level has no free hole with a screw for it");
        return;
    }
    ShowBase();
    // Both cells are read before the screw moves; the callback then depends on four numbers and
    // not on blocks that may have changed by the time of the tap.
    const int sx = screw->mapItem->x, sy = screw->mapItem->y, hx = hole->mapItem->x, hy = hole->mapItem->y;
    tbase->SetCallBack([this, sx, sy, hx, hy] {
        Move(BlockAt(sx, sy));
        ShowStep1_2(BlockAt(hx, hy));
    });
    PlaceOn(*screw, 180, HandSize);
    tbase->ShowText(LocalInit::Get("tutorialGame1"), {0, 420, 0}, TipDelay);
}

void TutorialsGame::ShowStep1_2(MapBlocks* block)
{
    step_ = "1_2";
    // This is also where step 1_1 ends up when BlockAt finds nothing at the hole's cell.
    if (!block) {
        Abandon("its hole is gone");
        return;
    }
    ShowBase();
    const int hx = block->mapItem->x, hy = block->mapItem->y;
    tbase->SetCallBack([this, hx, hy] {
        // From here on Offered(Step1Key) is false. Leaving during step 1_1 stores nothing.
        Prefs::Instance().SetString(Step1Key, "finished");
        Move(BlockAt(hx, hy));
        HideBase();
    });
    PlaceOn(*block, 180, HandSize);
    tbase->ShowText(LocalInit::Get("tutorialGame2"), {0, 420, 0}, TipDelay);
}

void TutorialsGame::ShowStep2_1()
{
    step_ = "2_1";
    BoardControl* control = board.Get();
    MapBlocks* screw = control ? control->GetDifferentKey() : nullptr;
    if (!screw) {
        Abandon("the layer has no misplaced screw");
        return;
    }
    ShowBase();
    const int sx = screw->mapItem->x, sy = screw->mapItem->y;
    tbase->SetCallBack([this, sx, sy] {
        Move(BlockAt(sx, sy));
        ShowStep2_2();
    });
    PlaceOn(*screw, 180, HandSize);
    tbase->ShowText(LocalInit::Get("tutorialGame1"), {200, 420, 0}, TipDelay);
}

void TutorialsGame::ShowStep2_2()
{
    step_ = "2_2";
    BoardControl* control = board.Get();
    MapBlocks* ad = control ? control->GetRainbow() : nullptr;
    if (!ad) {
        Abandon("the layer has no ad hole");
        return;
    }
    // The tutorial opens the ad hole without an advert.
    ad->mapItem->locked = false;
    // Has to follow the unlocking, so that the check runs on a hole that is already open.
    if (ad->screwItem) {
        ad->screwItem->CheckCanAction();
    }
    const int ax = ad->mapItem->x, ay = ad->mapItem->y;
    // The hand waits for the camera, but the guide already names its next cell.
    target_ = nullptr;
    targetLayer_ = control->Progress().nowLayerIndex;
    targetX_ = ax;
    targetY_ = ay;
    // May run well after this method returns, when the camera arrives. By then the component may
    // be destroyed, the overlay hidden or another step begun, hence the weak reference and the
    // test of the step name.
    auto reached = [self = WeakRef<TutorialsGame>(this), ax, ay] {
        TutorialsGame* me = self.Get();
        if (!me || !me->active() || me->step_ != "2_2") {
            return;
        }
        MapBlocks* block = me->BlockAt(ax, ay);
        if (!block) {
            me->Abandon("its ad hole is gone");
            return;
        }
        me->tbase->SetCallBack([me, ax, ay] {
            Prefs::Instance().SetString(Step2Key, "finished");
            me->Move(me->BlockAt(ax, ay));
            me->HideBase();
        });
        me->PlaceOn(*block, 0, HandSize);
        me->tbase->ShowText(LocalInit::Get("tutorialGame3"), {100, 320, 0}, TipDelay);
    };
    // The search hint's cooldown may turn the camera's trip down; the guide must not wait for
    // a completion that never comes.
    if (!control->LookHoleWithoutKey(ad, reached)) {
        reached();
    }
}

Vec3 TutorialsGame::OverlayPoint(Vec3 world) const
{
    auto* area = RectTransform::Of(gameObject());
    if (!area || !LogicManager::instance) {
        return {};
    }
    return LogicManager::instance->GetUIPointFromWorld(*area, world);
}

void TutorialsGame::PlaceOn(MapBlocks& block, float angle, float size)
{
    const BoardControl* control = board.Get();
    // A block without its transform or object is treated as standing at the world origin.
    const Vec3 world = block.trans && block.obj ? block.trans->position() : Vec3{};
    const Vec3 at = OverlayPoint(world);
    if (point) {
        point->SetLocalPosition(at);
    }
    // The spotlight fits the pieces as the board is framed: a little wider than one cell.
    if (control) {
        // The pitch is one cell's width measured in overlay units, found by projecting the target
        // and a point one cell to its right. A pitch of 105 gives a holeUnit of 105 * 0.72 / 2.1 =
        // 36. When no projection is possible both points are zero, and the test below keeps the
        // previous holeUnit.
        const float pitch = Vec3::Distance(at, OverlayPoint(world + Vec3{control->Progress().size, 0, 0}));
        if (pitch > 1) {
            tbase->holeUnit = pitch * SpotPerCell / HandSize;
        }
    }
    // Setting the target is what makes LateUpdate start following it.
    target_ = block.obj;
    targetLayer_ = control ? control->Progress().nowLayerIndex : 0;
    targetX_ = block.mapItem->x;
    targetY_ = block.mapItem->y;
    tbase->ShowPointer(at, angle, size);
}

void TutorialsGame::LateUpdate()
{
    GameObject* target = target_.Get();
    if (!target || !active() || !point) {
        return;
    }
    const Vec3 at = OverlayPoint(target->transform().position());
    // Compared with the last position set, not with the last frame, so a slow drift adds up and is
    // followed once it exceeds half a unit.
    if (Vec3::Distance(at, point->localPosition()) > 0.5f) {
        point->SetLocalPosition(at);
        tbase->MoveTo(at);
    }
}

} // namespace tw
