/*
 * Runs the in-level shop for one prop type at a time. Show pauses the board and rebuilds the offer
 * buttons from that type's list; a button then pays with coins or with a rewarded video. Both ways
 * credit the prop through AddProps and finish in Close, which resumes the board under the same
 * pause reason. Offers come from a JSON config whose counts and prices are clamped on loading, so
 * the purchase code can subtract a price without testing its sign.
 */
#include "src/screens/meta/BuyItemView.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/kit/AdManager.h"
#include "src/kit/LocalInit.h"
#include "src/kit/LocalTxt.h"
#include "src/kit/SoundManager.h"
#include "src/kit/TaskManager.h"
#include "src/kit/Tips.h"
#include "src/profile/CatalogueLimits.h"
#include "src/profile/ClampedNumber.h"
#include "src/profile/DataCenter.h"

namespace tw {

namespace {

// Searches depth first and leaves out the root itself. The first match wins, so a name the shop
// looks up should occur once within a button.
GameObject* FindNamed(const GameObject& root, std::string_view name)
{
    for (const auto& child : root.children()) {
        if (child->name() == name) {
            return child.get();
        }
        if (GameObject* below = FindNamed(*child, name)) {
            return below;
        }
    }
    return nullptr;
}

// Null both when no descendant has the name and when the one found lacks the component, so callers
// need a single test.
template <typename T>
T* Part(const GameObject& button, std::string_view name)
{
    GameObject* child = FindNamed(button, name);
    return child ? child->GetComponent<T>() : nullptr;
}

void SetChildText(const GameObject& button, std::string_view name, std::string text)
{
    if (auto* label = Part<Text>(button, name)) {
        label->SetText(std::move(text));
    }
}

// The label follows the language of `key` from now on.
void Relabel(Text* label, const char* key)
{
    if (!label) {
        return;
    }
    // A label that already has a LocalTxt only gets a new key, so opening the shop repeatedly does
    // not pile up components.
    if (auto* local = label->gameObject().GetComponent<LocalTxt>()) {
        local->key = key;
        local->SetText();
    } else {
        LocalTxt::Attach(*label, key)->SetText();
    }
}

const char* PropName(Config::PropType type)
{
    switch (type) {
    case Config::PropType::Coin: return "Coin";
    case Config::PropType::Ticket: return "Ticket";
    case Config::PropType::Swap: return "Swap";
    case Config::PropType::AutoStep: return "AutoStep";
    }
    return "?";
}

} // namespace

void BuyItemView::Awake() { ClaimInstance(instance, *this); }

void BuyItemView::OnDestroy() { ReleaseInstance(instance, *this); }

BuyItemView::Offers BuyItemView::LoadOffers()
{
    auto text = Resources::Instance().LoadText("config/shop");
    if (!text) {
        Log::Warning("config: config/shop not found, the shop has no offers");
        return {};
    }
    std::string error;
    auto offers = json::Read<Offers>(*text, &error);
    if (!offers) {
        Log::Warning("config: config/shop is malformed (" + error + "), the shop has no offers");
        return {};
    }
    // A price is taken from the balance, so it may never be negative.
    for (auto* list : {&offers->swapList, &offers->autoList}) {
        // The list is cut first, so the loop clamps only the offers that are kept.
        CutToCount("config: an offer list of config/shop", *list, MaxShopOffers);
        for (BuyItem& offer : *list) {
            offer.num = ClampedNumber("config: shop offer count", offer.num, 0, MaxCatalogueReward);
            offer.price = ClampedNumber("config: shop price", offer.price, 0, MaxCataloguePrice);
        }
    }
    return *offers;
}

// Can be called again for another prop: the buttons of the previous showing are removed before new
// ones are made.
void BuyItemView::Show(Config::PropType type)
{
    if (BoardControl* control = Board("the pause")) {
        control->Pause(PauseReason::Shop);
    }
    for (GameObject* button : btns) {
        // Out of sight at once: the object itself goes at the end of the frame.
        button->SetActive(false);
        GameObject::Destroy(button);
    }
    btns.clear();
    pType = type;
    using P = Config::PropType;
    // Emptied before the type is tested, so a type other than AutoStep or Swap lists no offers.
    shown_.clear();
    if (type == P::AutoStep) {
        if (icon) icon->SetSprite(spAuto);
        shown_ = autoList;
    } else if (type == P::Swap) {
        if (icon) icon->SetSprite(spSwap);
        shown_ = swapList;
    }
    Relabel(titleTxt, type == P::AutoStep ? "BuyAutoTitle" : "BuySwapTitle");
    Relabel(descTxt, type == P::AutoStep ? "BuyAutoDesc" : "BuySwapDesc");
    if (!offerParent) {
        return;
    }
    WeakRef<BuyItemView> self(this);
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        // A copy, because the click listeners keep the offer after a later Show has refilled
        // shown_.
        const BuyItem offer = shown_[i];
        GameObject* button = GameObject::Instantiate(offer.useAd ? btnAd : btnCoin, offerParent);
        if (!button) {
            continue;
        }
        // The number is the position in the whole list, not among buttons of one kind: a coin
        // offer followed by an advert offer gives BuyCoin0 and BuyAd1.
        button->SetName(Format(offer.useAd ? "BuyAd{0}" : "BuyCoin{0}", static_cast<int>(i)));
        if (auto* prop = Part<Image>(*button, "Prop")) {
            // Set on each clone, since the same two templates serve both props.
            prop->SetSprite(type == P::AutoStep ? spAuto : spSwap);
        }
        auto* clicks = button->GetComponent<Button>();
        if (offer.useAd) {
            if (clicks) clicks->onClick.AddListener([self, offer] { if (self) self->BuyAd(offer.num); });
        } else {
            SetChildText(*button, "TextPrice", Format("{0}", offer.price));
            if (clicks) clicks->onClick.AddListener([self, offer] { if (self) self->BuyCoin(offer.num, offer.price); });
        }
        button->SetActive(true);
        btns.push_back(button);
        SetChildText(*button, "TextNum", Format("+{0}", offer.num));
    }
}

// Credits whichever prop pType names at the time of the call. Types other than AutoStep and Swap
// add nothing.
void BuyItemView::AddProps(int num)
{
    DataCenter* data = DataCenter::instance;
    if (!data) {
        return;
    }
    if (pType == Config::PropType::AutoStep) {
        data->AddAutoStep(num);
    } else if (pType == Config::PropType::Swap) {
        data->AddSwap(num);
    }
}

void BuyItemView::BuyCoin(int num, int price)
{
    SoundManager::PlaySound("Button");
    DataCenter* data = DataCenter::instance;
    // A balance equal to the price is enough: 100 coins buy an offer at 100 and leave 0. On
    // refusal the dialog stays open, so another offer can be chosen.
    if (!data || data->coin < price) {
        Tips::ShowTip(LocalInit::Get("NotEnoughCoins"));
        return;
    }
    data->AddCoin(-price);
    AddProps(num);
    Close();
}

void BuyItemView::BuyAd(int num)
{
    SoundManager::PlaySound("Button");
    WeakRef<BuyItemView> self(this);
    // Props are added only inside the reward callback. It holds a weak reference because the view
    // may be gone when the video ends, in which case nothing is credited.
    AdManager::ShowReward([self, num] {
        BuyItemView* view = self.Get();
        if (!view) {
            return;
        }
        view->AddProps(num);
        if (BoardControl* control = view->Board("the advert count")) {
            control->RewardWatched();
        }
        TaskManager::DealTask(ITask::TaskType::Ads);
        view->Close();
    });
}

// The pause reason must match the one given in Show, or the pause taken there would not be the one
// released.
void BuyItemView::Close()
{
    if (BoardControl* control = Board("the resume")) {
        control->Resume(PauseReason::Shop);
    }
    Hide();
}

json::Value BuyItemView::Dump() const
{
    json::Value out = json::Value::object();
    out["open"] = gameObject().activeInHierarchy();
    out["pType"] = PropName(pType);
    json::Value offers = json::Value::array();
    // Close leaves shown_ as it is, so a closed shop still reports the offers of its last showing;
    // "open" tells the two cases apart.
    for (const BuyItem& offer : shown_) {
        offers.push_back(json::ToValue(offer));
    }
    out["offers"] = std::move(offers);
    return out;
}

} // namespace tw
