/*
 * Runs the skin shop: one tile per skin index in the catalogue, whose look and taps follow the
 * player's unlocks. The first OnShow clones the tiles through Init, and RefreshUI repaints them
 * from DataCenter at each showing and after a change. A tap goes through WithSkin to ClickItem,
 * which selects an unlocked skin, buys with coins or plays an advert; the hint button leads to
 * ShowTip. Tile parts are found by child name, so the names set in Init and read in RefreshUI must
 * agree.
 */
#include "src/screens/meta/SkinsView.h"

#include "engine/core/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/board/PieceArt.h"
#include "src/kit/AdManager.h"
#include "src/kit/LocalInit.h"
#include "src/kit/LogicManager.h"
#include "src/kit/SingleInstance.h"
#include "src/kit/SoundManager.h"
#include "src/kit/TaskManager.h"
#include "src/kit/Tips.h"
#include "src/profile/DataCenter.h"

#include <algorithm>

namespace tw {

namespace {

using U = ISkin::SkinUnlockType;

// Canvas units kept clear at the screen's sides.
constexpr float EdgeMargin = 60;

GameObject* Child(const GameObject& tile, std::string_view path)
{
    Transform* found = tile.transform().Find(path);
    return found ? &found->gameObject() : nullptr;
}

void SetActive(GameObject* object, bool active)
{
    if (object) {
        object->SetActive(active);
    }
}

// Finds the catalogue entry again at click time, so a handler never holds a stale record.
template <typename F>
std::function<void()> WithSkin(WeakRef<SkinsView> self, int index, F action)
{
    // The weak reference makes a click after the view is gone do nothing, and an index no longer
    // in the catalogue is ignored as well.
    return [self, index, action] {
        SkinsView* view = self.Get();
        if (!view) {
            return;
        }
        for (const Skin& skin : LogicManager::Skins().skins) {
            if (skin.index == index) {
                action(*view, skin);
                return;
            }
        }
    };
}

} // namespace

void SkinsView::Awake() { ClaimInstance(instance, *this); }

void SkinsView::OnDestroy() { ReleaseInstance(instance, *this); }

void SkinsView::OnShow()
{
    // A hint left open at the last closing does not come back.
    SetActive(tipPanel, false);
    if (!inited) {
        Init();
    }
    RefreshUI();
}

// Clones and wires the tiles once per view. Locks, pictures and captions are left to RefreshUI,
// which OnShow calls next.
void SkinsView::Init()
{
    inited = true;
    skins.clear();
    if (!parent) {
        return;
    }
    WeakRef<SkinsView> self(this);
    for (const Skin& skin : LogicManager::Skins().skins) {
        GameObject* tile = GameObject::Instantiate(item, parent);
        if (!tile) {
            continue;
        }
        tile->SetActive(true);
        if (auto it = skins.find(skin.index); it != skins.end()) {
            // A repeated index takes over the earlier tile.
            GameObject::Destroy(it->second);
        }
        skins[skin.index] = tile;
        if (GameObject* main = Child(*tile, "MainBG")) {
            main->SetName(Format("ClickSkin{0}", skin.index));
            if (auto* button = main->GetComponent<Button>()) {
                button->onClick.AddListener(
                    WithSkin(self, skin.index, [](SkinsView& view, const Skin& s) { view.ClickItem(s); }));
            }
        }
        if (GameObject* tip = Child(*tile, "btnTip")) {
            // RefreshUI looks the button up by this new name, so both format strings must stay the
            // same.
            tip->SetName(Format("ClickTip{0}", skin.index));
            if (auto* button = tip->GetComponent<Button>()) {
                // The transform lives as long as the button that fires the handler, so a bare
                // pointer is enough.
                Transform* at = &tip->transform();
                button->onClick.AddListener(
                    WithSkin(self, skin.index, [at](SkinsView& view, const Skin& s) { view.ShowTip(s, *at); }));
            }
        }
    }
}

void SkinsView::RefreshUI()
{
    const DataCenter* data = DataCenter::instance;
    if (!data) {
        return;
    }
    for (const Skin& skin : LogicManager::Skins().skins) {
        auto it = skins.find(skin.index);
        if (it == skins.end()) {
            continue;
        }
        const GameObject& tile = *it->second;
        const bool unlocked = data->IsSkinUnlocked(skin.index);
        const bool selected = skin.index == data->skin;
        if (GameObject* image = Child(tile, "SkinImage")) {
            if (auto* picture = image->GetComponent<Image>()) {
                picture->SetSprite(PieceArt::Skin(skin.sprite));
            }
        }
        SetActive(Child(tile, "LockIcon"), !unlocked);
        SetActive(Child(tile, Format("ClickTip{0}", skin.index)), !unlocked);
        SetActive(Child(tile, "ADS"), !unlocked && skin.unlockType == U::Ads);
        SetActive(Child(tile, "EQUP"), selected);
        // What a tap does, written under the screw.
        if (GameObject* caption = Child(tile, "Caption/Text")) {
            std::string text;
            // The order decides: the skin in use is named first, another unlocked skin offers
            // itself for use, and only a locked one gets as far as the unlock types.
            if (selected) {
                text = LocalInit::Get("SkinInUse");
            } else if (unlocked) {
                text = LocalInit::Get("SkinUse");
            } else if (skin.unlockType == U::Coin) {
                text = Format("{0}", skin.condition);
            } else if (skin.unlockType == U::Ads) {
                text = LocalInit::Get("Free");
            } else {
                text = LocalInit::Get("Locked");
            }
            if (auto* label = caption->GetComponent<Text>()) {
                label->SetText(std::move(text));
            }
        }
        SetActive(Child(tile, "Caption/Coin"), !unlocked && skin.unlockType == U::Coin);
    }
}

void SkinsView::ClickItem(const Skin& skin)
{
    DataCenter* data = DataCenter::instance;
    // Tapping the skin in use does nothing, not even a sound.
    if (!data || skin.index == data->skin) {
        return;
    }
    SoundManager::PlaySound("Button");
    if (data->IsSkinUnlocked(skin.index)) {
        data->SetSkin(skin.index);
        RefreshUI();
        return;
    }
    switch (skin.unlockType) {
    case U::Coin:
        // A balance equal to the price is enough: with 500 coins a skin at 500 is bought and 0
        // remain.
        if (data->coin < skin.condition) {
            Tips::ShowTip(LocalInit::Get("NotEnoughCoins"));
            return;
        }
        data->AddCoin(-skin.condition);
        // SetSkin is not called here; the next tap takes the unlocked branch above and puts the
        // skin on.
        data->SetSkinUnlock(skin.index, true);
        RefreshUI();
        return;
    case U::Ads: {
        WeakRef<SkinsView> self(this);
        // The reward may come long after this call, so the callback takes the index by value and
        // holds neither the skin record nor a bare view pointer.
        const int index = skin.index;
        AdManager::ShowReward([self, index] {
            // The unlock is given even if the view has gone by then; only the repaint needs the
            // view.
            if (DataCenter* d = DataCenter::instance; d && !d->IsSkinUnlocked(index)) {
                d->SetSkinUnlock(index, true);
            }
            if (SkinsView* view = self.Get()) {
                view->RefreshUI();
            }
            TaskManager::DealTask(ITask::TaskType::Ads);
        });
        return;
    }
    case U::Normal:
    case U::Puzzle:
        // Earned by playing; the hint says how.
        return;
    }
}

void SkinsView::ShowTip(const Skin& skin, Transform& button)
{
    if (!tipPanel || !tipTrans) {
        return;
    }
    SoundManager::PlaySound("Button");
    tipPanel->SetActive(true);
    if (tipText) {
        std::string text;
        if (skin.unlockType == U::Ads) {
            text = LocalInit::Get("WatchAd");
        } else if (skin.unlockType == U::Normal) {
            text = ReplaceAll(LocalInit::Get("Completenormallevels"), "{0}", std::to_string(skin.condition));
        } else {
            text = ReplaceAll(LocalInit::Get("Completepuzzlelevels"), "{0}", std::to_string(skin.condition));
        }
        tipText->SetText(std::move(text));
    }
    // The bubble first goes to the button's world position; the local position read back is then
    // in the panel's space, where it can be clamped.
    tipTrans->SetPosition(button.position());
    Vec3 local = tipTrans->localPosition();
    // A button near the edge still gets its whole bubble on screen.
    if (auto* bubble = RectTransform::Of(tipTrans->gameObject()); bubble && RectTransform::Of(*tipPanel)) {
        // The farthest the bubble's centre may lie from the middle. With a panel 1080 wide and a
        // bubble of 560 this is 260 - 60 = 200. A negative room counts as 0, which centres the
        // bubble and keeps the clamp bounds in order.
        const float room = (RectTransform::Of(*tipPanel)->rect().width - bubble->rect().width) * 0.5f - EdgeMargin;
        local.x = std::clamp(local.x, -std::max(0.0f, room), std::max(0.0f, room));
    }
    tipTrans->SetLocalPosition({local.x, local.y - TipDrop, local.z});
    // A pop still running from an earlier hint would fight over the scale, so it ends before the
    // scale restarts at 0.
    Tweens::Kill(tipTrans->gameObject());
    tipTrans->SetLocalScale({0, 0, 0});
    Tweens::Scale(*tipTrans, 1, 0.3f).SetEase(Ease::OutBack);
}

void SkinsView::ClickClose()
{
    SoundManager::PlaySound("Button");
    Hide();
}

} // namespace tw
