/*
 * Keeps one board piece's sprites in step with its cell record and plays its animations. Init
 * binds the record; RefreshColor and CheckCanAction read it again after a change, and both end in
 * RefreshSymbols, which goes on to the ice, covers and padlocks. SetHide draws the piece for a
 * layer not in play, and SetAlpha turns it into a plain pixel. When a screw changes holes, AnimFly
 * sends off a copy and AnimFinish shows the landing. Taps enter through OnTap, which calls onClick
 * or, for a locked advert hole, asks the host for a rewarded video.
 */
#include "src/board/ScrewItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/ParticleBurst.h"
#include "engine/gfx/ShapeSprites.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "src/board/BoardRules.h"
#include "src/board/ColourSymbols.h"
#include "src/board/MapManager.h"
#include "src/board/MechanicArt.h"
#include "src/board/PieceArt.h"
#include "src/profile/DataCenter.h"

namespace tw {

namespace {
// AnimUp raises the screw to this local height and AnimFinish drops it from there; AnimFly adds it
// to the piece's world height for its first leg.
constexpr float LiftHeight = 1.5f;
constexpr Vec3 RestingShadow{0.12f, -0.18f, -0.01f};
constexpr Vec3 LiftedShadow{0.3f, -0.42f, -0.01f};
// Seconds. The lift, the full turn and the shadow's tweens share it, so they end together.
constexpr float Turn = 0.4f;

// A square as wide as the cell pitch, so that neighbouring pixels meet.
std::shared_ptr<Sprite> PixelSprite() { return ShapeSprites::RoundedRect(32, 32, 0, 16); }

void Show(SpriteRenderer* renderer, bool shown)
{
    if (renderer) {
        renderer->SetEnabled(shown);
    }
}

// Null both for a piece without a board and for a board without a host, so callers need one test
// only.
BoardHost* HostOf(const MapManager* board) { return board ? board->host.Get() : nullptr; }

void PlaySound(const MapManager* board, std::string_view name)
{
    if (BoardHost* host = HostOf(board)) {
        host->PlaySound(name);
    }
}

// The spare hole a watched advert pays: the one tapped, or, when its layer went while the video
// played, the locked one of the layer now in play.
MapBlocks* WatchedAdHole(MapManager& board, ScrewItem* tapped)
{
    // With the board not ready or nothing left to match, not even the tapped hole is handed out.
    if (!board.isReady || board.needmatch <= 0) {
        return nullptr;
    }
    if (MapBlocks* block = tapped ? board.BlockOf(tapped) : nullptr) {
        return block;
    }
    // The fallback must still be locked and have its piece, because the caller clears the lock and
    // calls the piece without testing again.
    MapBlocks* spare = board.GetRainbow();
    return spare && spare->mapItem->locked && spare->screwItem ? spare : nullptr;
}

void OpenWatchedAdHole(MapManager& board, ScrewItem* tapped)
{
    BoardHost* services = board.host.Get();
    // The advert task is dealt before the hole is looked up, so a watched video counts even when
    // no hole is left to open.
    if (services) {
        services->DealTask(ITask::TaskType::Ads);
    }
    MapBlocks* hole = WatchedAdHole(board, tapped);
    if (!hole) {
        Log::Info("board: the watched ad hole's layer is gone and no other spare hole is locked");
        if (services) {
            services->ShowLocalisedTip("AdHoleGone");
        }
        return;
    }
    // The lock is cleared first: CheckCanAction reads it from the record to decide whether the
    // badge stays.
    hole->mapItem->locked = false;
    hole->screwItem->CheckCanAction();
    if (BoardScreen* screen = board.Screen()) {
        screen->ShowMoveOut(false);
    }
    board.clickCount = 0;
}

} // namespace

// The item must not be null, as the refreshes below read it. Set the board beforehand if the skin
// is to be found, because SetSkin asks the board's host for the list. Clearing faded_ lets a piece
// that was a pixel show symbols and mechanics again.
void ScrewItem::Init(std::shared_ptr<MapItem> item, std::function<void()> tapAction)
{
    mapitem = std::move(item);
    onClick = std::move(tapAction);
    faded_ = false;
    SetSkin();
    RefreshColor();
    CheckCanAction();
}

void ScrewItem::OnEnable()
{
    // The listener holds the piece weakly and is registered only while the piece is enabled;
    // OnDisable removes it by the stored id.
    WeakRef<ScrewItem> self(this);
    settingListener_ = DataCenter::notify.Add([self] {
        if (self) {
            self->RefreshSymbols();
        }
    });
}

void ScrewItem::OnDisable() { DataCenter::notify.Remove(settingListener_); }

void ScrewItem::RefreshSymbols()
{
    if (!mapitem) {
        return;
    }
    const MapItem& m = *mapitem;
    const bool on = DataCenter::instance && DataCenter::instance->isSymbolsOn && !ishide && !faded_;
    // A covered screw keeps its colour to itself, symbol included.
    const int key = on && !m.hidden ? ColourSymbols::IndexOf(m.key) : -1;
    // An advert hole (t == 1) gets no rim symbol. An index of -1 switches the renderer off below.
    const int hole = on && m.t != 1 ? ColourSymbols::IndexOf(m.hole) : -1;
    if (keySymbolSR) {
        keySymbolSR->SetEnabled(key >= 0);
        if (key >= 0) keySymbolSR->SetSprite(ColourSymbols::Screw(key));
    }
    if (holeSymbolSR) {
        holeSymbolSR->SetEnabled(hole >= 0);
        if (hole >= 0) holeSymbolSR->SetSprite(ColourSymbols::Rim(hole));
    }
    // Runs even when symbols are switched off: this call is how RefreshColor, CheckCanAction,
    // SetHide and SetAlpha bring the mechanics up to date.
    RefreshMechanics();
}

void ScrewItem::RefreshMechanics()
{
    if (!mapitem) {
        return;
    }
    auto* view = gameObject().GetComponent<MechanicView>();
    // A plain cell never gets a view made here. Once a view exists it is always updated, so that
    // it can drop a mechanic the cell has lost.
    if (!view && !BoardRules::HasMechanic(*mapitem)) {
        return;
    }
    MechanicView& shown = view ? *view : MechanicView::On(gameObject());
    if (faded_) {
        shown.Hide();
        return;
    }
    // On a layer not in play the pieces fade; their caps and chains fade further, so the layer
    // in play stays the one that reads.
    const float alpha = (holeSR ? holeSR->color().a : 1.0f) * (ishide ? 0.5f : 1.0f);
    // For a piece hidden at depth 0.3 the hole's alpha is 0.7, so its mechanics are given 0.35.
    shown.Show(*mapitem, alpha, DataCenter::instance && DataCenter::instance->isSymbolsOn);
}

void ScrewItem::AnimChill()
{
    MechanicView::On(gameObject()).AnimChill(mapitem->ice);
    PlaySound(board, "Button");
}

void ScrewItem::AnimThaw()
{
    MechanicView::On(gameObject()).AnimThaw();
    PlayParticle(Color{0.85f, 0.95f, 1, 1});
    PlaySound(board, "Unscrew");
}

void ScrewItem::AnimUncover()
{
    // The new colours and the tappable state wait for the view's callback, since CheckCanAction
    // would otherwise bring the screw in ahead of the flip. The piece is held weakly because it
    // may be gone by then.
    WeakRef<ScrewItem> self(this);
    MechanicView::On(gameObject()).AnimUncover(keyTrans, [self] {
        if (self) {
            self->RefreshColor();
            self->CheckCanAction();
        }
    });
    PlaySound(board, "Whoosh");
}

void ScrewItem::AnimUnlock()
{
    MechanicView::On(gameObject()).AnimUnlock();
    PlayParticle(Color{0.8f, 0.8f, 0.82f, 1});
    PlaySound(board, "Screw");
}

void ScrewItem::AnimBlocked()
{
    MechanicView::On(gameObject()).AnimShake();
    // Soft: the same tick the buttons make, not the screw's turn.
    PlaySound(board, "Button");
}

void ScrewItem::SetSkin()
{
    // Without a DataCenter instance skin 0 is chosen. If no listed skin has the index, or there is
    // no host, the turning part keeps the sprite it has.
    const int selected = DataCenter::instance ? DataCenter::instance->skin : 0;
    static const ISkin noSkins;
    const BoardHost* host = HostOf(board);
    for (const auto& skin : (host ? host->Skins() : noSkins).skins) {
        if (skin.index == selected) {
            if (keyAnimSR) {
                keyAnimSR->SetSprite(PieceArt::Skin(skin.sprite));
            }
            return;
        }
    }
}

// An empty or unreadable colour leaves the last good one in holeColor or keyColor, and the sprites
// keep their tint.
void ScrewItem::RefreshColor()
{
    const MapItem& m = *mapitem;
    if (!m.hole.empty()) {
        if (auto c = ParseHtmlColor(m.hole)) {
            holeColor = *c;
            if (holeSR) holeSR->SetColor(holeColor);
        }
    }
    if (!m.key.empty()) {
        if (auto c = ParseHtmlColor(m.key)) {
            keyColor = *c;
            for (SpriteRenderer* r : {keySR, dingSR, keyAnimSR}) {
                if (r) r->SetColor(keyColor);
            }
        }
    }
    // The advert picture is drawn untinted, while holeColor still keeps whatever colour the record
    // gave.
    if (m.t == 1 && holeSR) {
        holeSR->SetColor(Color::White());
    }
    RefreshSymbols();
}

void ScrewItem::CheckCanAction()
{
    const MapItem& m = *mapitem;
    // Being on a hidden layer overrules whatever the rules allow.
    canAction = !ishide && BoardRules::CanAct(m);
    // Under its cover a screw is not drawn at all: the uncovering flip brings it in.
    ShowScrew(!m.key.empty() && !m.hidden);
    if (holeSR) {
        holeSR->SetSprite(m.t == 1 ? holeAds : holeNormal);
    }
    if (ads) {
        ads->SetActive(m.locked);
    }
    // A screw sitting in a hole of its own colour is drawn without the turning part.
    Show(keyAnimSR, m.key != m.hole);
    RefreshSymbols();
}

void ScrewItem::SetHide(bool hidden, float depth)
{
    const MapItem& m = *mapitem;
    ishide = hidden;
    canAction = !hidden;
    // Depth matters only when hidden: 0.3 leaves an alpha of 0.7, and 1 or more leaves the piece
    // fully transparent.
    const float alpha = hidden ? std::max(0.0f, 1 - depth) : 1.0f;
    // Far darker and smaller than the layer in play, so a glance tells which pieces can be played.
    const float shade = hidden ? HiddenShade : 1.0f;
    // A channel of 0.8 becomes 0.28 on a hidden layer, and the alpha replaces the colour's own.
    // The stored keyColor and holeColor are not touched, so SetHide(false) gets the full colours
    // back.
    auto tone = [&](Color c) { return Color{c.r * shade, c.g * shade, c.b * shade, alpha}; };
    if (keySR) {
        Color c = tone(keyColor);
        keySR->SetColor(c);
        if (dingSR) dingSR->SetColor(c);
    }
    if (holeSR) {
        holeSR->SetColor(tone(m.t == 1 ? Color::White() : holeColor));
    }
    transform().SetLocalScale(Vec3::One() * (hidden ? HiddenScale : 1.0f));
    Show(keyAnimSR, !hidden && m.hole != m.key);
    if (shadow) shadow->SetActive(!hidden);
    Show(dingSR, !hidden);
    if (m.t == 1) {
        // An advert hole on a hidden layer vanishes altogether, whatever the depth.
        if (hidden && holeSR) {
            holeSR->SetColor(holeSR->color().WithAlpha(0));
        }
        if (ads) ads->SetActive(!hidden);
    }
    // Must follow the hole's recolouring, because RefreshMechanics takes its alpha from the hole
    // sprite.
    RefreshSymbols();
}

// Turns the piece into its finished state: no taps, no screw, no shadow. Only Init clears the
// faded_ mark again.
void ScrewItem::SetAlpha()
{
    canAction = false;
    keyColor.a = 0.5f;
    if (keySR) keySR->SetColor(keyColor);
    for (SpriteRenderer* r : {dingSR, keyAnimSR}) {
        if (r) r->SetColor(Color{0, 0, 0, 0});
    }
    if (shadow) shadow->SetActive(false);
    // A finished part of the picture: the cell becomes one solid pixel of its hole's colour.
    ShowScrew(false);
    if (holeSR) {
        holeSR->SetSprite(PixelSprite());
        holeSR->SetColor(holeColor.WithAlpha(1));
        // A cell without a hole colour has no pixel to add to the picture.
        holeSR->SetEnabled(!mapitem->hole.empty());
    }
    // Set before the refresh, which then takes the symbols and mechanics away. AnimFinish's
    // callback tests it too, so a late landing does not bring the hole picture back.
    faded_ = true;
    RefreshSymbols();
}

void ScrewItem::ShowScrew(bool shown)
{
    if (keyTrans) {
        keyTrans->gameObject().SetActive(shown);
    }
}

// SetAlpha leaves keyColor half transparent, so the burst asks for full alpha.
void ScrewItem::PlayParticle() { PlayParticle(keyColor.WithAlpha(1)); }

void ScrewItem::PlayParticle(Color color)
{
    if (particle) {
        particle->settings.color = color;
        particle->Play();
    }
}

void ScrewItem::AnimUp()
{
    if (mapitem->key.empty() || !keyTrans) {
        return;
    }
    ShowScrew(true);
    Tweens::MoveLocalY(*keyTrans, LiftHeight, Turn);
    if (keyAnimSR) {
        // Zeroed first, so the full turn starts from the same angle whatever an earlier tween left
        // behind.
        keyAnimSR->transform().SetLocalEulerAngles({0, 0, 0});
        Tweens::Rotate(keyAnimSR->transform(), {0, 0, 360}, Turn, RotateMode::FullTurn);
    }
    if (shadow) {
        // A lifted screw casts a larger, fainter shadow, further off.
        Tweens::Scale(shadow->transform(), 1.45f, Turn);
        Tweens::MoveLocal(shadow->transform(), LiftedShadow, Turn);
    }
    PlaySound(board, "Screw");
    PlayParticle();
}

void ScrewItem::AnimDown()
{
    if (mapitem->key.empty() || !keyTrans) {
        return;
    }
    ShowScrew(true);
    // Undoes AnimUp in the same time: the screw returns to local height 0, turns the other way,
    // and its shadow shrinks back to rest.
    Tweens::MoveLocalY(*keyTrans, 0, Turn);
    if (keyAnimSR) {
        Tweens::Rotate(keyAnimSR->transform(), {0, 0, -360}, Turn, RotateMode::FullTurn);
    }
    if (shadow) {
        Tweens::Scale(shadow->transform(), 1.0f, Turn);
        Tweens::MoveLocal(shadow->transform(), RestingShadow, Turn);
    }
    PlaySound(board, "Unscrew");
    PlayParticle();
}

// Shows a screw landing in this piece. The record must already hold the arriving key, because the
// colours are taken from it before the screw appears.
void ScrewItem::AnimFinish()
{
    if (!keyTrans) {
        return;
    }
    RefreshColor();
    // A move that carried nothing (an empty selection into an open ad hole) shows nothing.
    if (mapitem->key.empty()) {
        CheckCanAction();
        return;
    }
    ShowScrew(true);
    // Placed at the top at once with its z kept, so that only the drop is animated.
    keyTrans->SetLocalPosition({0, LiftHeight, keyTrans->localPosition().z});
    Tweens::MoveLocalY(*keyTrans, 0, Turn);
    if (shadow) {
        shadow->transform().SetLocalScale(Vec3::One());
        shadow->transform().SetLocalPosition(RestingShadow);
    }
    if (keyAnimSR) {
        // The turning part is on for the landing even when key and hole match. The callback
        // switches it off, and CheckCanAction then brings it back only if the two colours differ.
        Show(keyAnimSR, true);
        WeakRef<ScrewItem> self(this);
        Tweens::Rotate(keyAnimSR->transform(), {0, 0, -360}, Turn, RotateMode::FullTurn).OnComplete([self] {
            // A group may be finished, and its pieces turned into pixels, while a screw lands.
            if (self && !self->faded_) {
                Show(self->keyAnimSR, false);
                self->CheckCanAction();
            }
        });
    } else {
        // With no turn to wait for, the state is settled at once.
        CheckCanAction();
    }
    PlaySound(board, "Unscrew");
    PlayParticle();
}

// Flies a free copy, so this piece can be reset at once while the screw is still in the air. The
// target x and y are world positions, and the completion runs after the flight; without a screw
// transform it runs immediately, so that a caller waiting for it is not left hanging.
void ScrewItem::AnimFly(float x, float y, float /*z*/, std::function<void()> completion)
{
    if (!keyTrans) {
        if (completion) completion();
        return;
    }
    GameObject* copy = PieceArt::BuildScrew(nullptr);
    copy->SetName("flying_screw");
    // The copy looks like the screw it leaves: same tint, same turning part.
    auto* parts = &copy->transform();
    // Parts are paired by child index, so the order in which BuildScrew makes them must match the
    // order under keyTrans. The shorter list ends the loop.
    for (int i = 0; i < parts->childCount() && i < keyTrans->childCount(); ++i) {
        auto* from = keyTrans->GetChild(i)->gameObject().GetComponent<SpriteRenderer>();
        auto* to = parts->GetChild(i)->gameObject().GetComponent<SpriteRenderer>();
        if (from && to) {
            to->SetSprite(from->sprite());
            to->SetColor(from->color().WithAlpha(1));
            to->SetEnabled(from->enabled());
            to->transform().SetLocalEulerAngles(from->transform().localEulerAngles());
        }
    }
    // Read before the reset further down, so the copy starts where the screw is now, lifted or
    // not.
    Vec3 from = keyTrans->position();
    Vec3 piece = transform().position();
    copy->transform().SetPosition({from.x, from.y, -1});
    ShowScrew(false);
    if (shadow) {
        shadow->transform().SetLocalScale(Vec3::One());
        shadow->transform().SetLocalPosition(RestingShadow);
    }
    PlaySound(board, "Screw");
    // The screw sits back at rest for when it next shows.
    Tweens::Kill(keyTrans->gameObject());
    keyTrans->SetLocalPosition({0, 0, keyTrans->localPosition().z});
    WeakRef<GameObject> flying(copy);
    // Up to 1.5 above the piece in 0.1 s, then the whoosh, then 0.3 s to the target: 0.4 s in all.
    // The board is held weakly because it may go during the flight.
    Tweens::NewSequence()
        .Append(Tweens::Move(copy->transform(), {piece.x, piece.y + LiftHeight, piece.z - 1}, 0.1f))
        .AppendCallback([owner = WeakRef<MapManager>(board)] { PlaySound(owner.Get(), "Whoosh"); })
        .Append(Tweens::Move(copy->transform(), {x, y, -1}, 0.3f))
        .LinkTo(copy->Token())
        .OnComplete([flying, completion = std::move(completion)] {
            if (flying) {
                GameObject::Destroy(flying.Get());
            }
            if (completion) {
                completion();
            }
        });
}

void ScrewItem::AnimHoleTip()
{
    if (!holeSR) {
        return;
    }
    // Taken at full alpha and put back at the end, so the hole finishes opaque.
    Color remembered = holeSR->color().WithAlpha(1);
    WeakRef<ScrewItem> self(this);
    // Four yoyo loops fade down, back, down and back. That takes 4 * 0.4 = 1.6 s, the same as the
    // ring's two loops of 0.8 s.
    Tweens::Fade(*holeSR, 0.4f, 0.4f).SetLoops(4, LoopType::Yoyo).OnComplete([self, remembered] {
        if (self && self->holeSR) {
            self->holeSR->SetColor(remembered);
        }
    });
    // The fade alone is easy to miss on a busy board: a ring grows out of the hole twice.
    AnimRing();
}

void ScrewItem::AnimRing()
{
    WeakRef<ScrewItem> self(this);
    if (hintSR) {
        // Switched on, white and small again at every start, since the last run left the ring
        // faded, grown and disabled.
        hintSR->SetEnabled(true);
        hintSR->SetColor(Color::White());
        hintSR->transform().SetLocalScale(Vec3::One() * 0.9f);
        Tweens::Scale(hintSR->transform(), 1.5f, 0.8f).SetLoops(2);
        // Growth and fade both last two loops of 0.8 s, so this one callback can switch the ring
        // off for both.
        Tweens::Fade(*hintSR, 0, 0.8f).SetLoops(2).OnComplete([self] {
            if (self && self->hintSR) {
                self->hintSR->SetEnabled(false);
            }
        });
    }
}

void ScrewItem::AnimWrong()
{
    PlaySound(board, "Button");
    if (!holeSR) {
        return;
    }
    Transform& hole = holeSR->transform();
    // Centred first, so a tap during an earlier shake does not start from a sideways offset. The
    // four legs then take 0.26 s and end at x = 0.
    hole.SetLocalPosition({0, hole.localPosition().y, hole.localPosition().z});
    Tweens::NewSequence()
        .Append(Tweens::MoveLocalX(hole, 0.16f, 0.05f))
        .Append(Tweens::MoveLocalX(hole, -0.16f, 0.09f))
        .Append(Tweens::MoveLocalX(hole, 0.08f, 0.07f))
        .Append(Tweens::MoveLocalX(hole, 0, 0.05f));
}

void ScrewItem::OnTap()
{
    // Noted before any test, so a tap that is then ignored still counts as activity.
    if (board) {
        board->NoteActivity();
    }
    if (!canAction || (board && board->IsPointerOverUI())) {
        return;
    }
    // A locked advert hole never reaches onClick; a tap on it can only ask for a video, and the
    // hole opens from the reward callback.
    if (mapitem->t == 1 && mapitem->locked) {
        if (board && board->WasDrag()) {
            return; // a camera drag that began on the hole
        }
        if (board && (!board->isReady || board->needmatch <= 0)) {
            return; // the layer is solved and about to go, and its spare hole with it
        }
        BoardHost* host = HostOf(board);
        if (!host) {
            return;
        }
        // The piece may be gone when the video ends (its layer cleared meanwhile); its board is not.
        WeakRef<ScrewItem> self(this);
        // If only the piece has gone, a null is passed on and WatchedAdHole looks for another
        // locked spare hole.
        host->ShowReward([self, owner = WeakRef<MapManager>(board)] {
            if (MapManager* playing = owner.Get()) {
                OpenWatchedAdHole(*playing, self.Get());
            }
        });
        return;
    }
    if (onClick) {
        onClick();
    }
}

} // namespace tw
