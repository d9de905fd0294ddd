#pragma once

#include "engine/core/GameObject.h"
#include "engine/gfx/Texture.h"
#include "engine/platform/Json.h"
#include "src/kit/ViewBase.h"
#include "src/profile/Config.h"

#include <memory>
#include <vector>

namespace tw {

class Image;
class Text;

// The shop over a level: opens when a prop is tapped with none left, lists the offers for it
// (props for coins, or for watching a rewarded video) and pauses play while it is up.
class BuyItemView : public ViewBase {
public:
    static inline BuyItemView* instance = nullptr;

    // One authored offer.
    struct BuyItem {
        int num = 0;
        int price = 0;
        bool useAd = false;
        static constexpr auto JsonFields()
        {
            return std::tuple{TW_JSON_FIELD(BuyItem, num), TW_JSON_FIELD(BuyItem, price),
                              TW_JSON_FIELD(BuyItem, useAd)};
        }
    };
    // The offers as "config/shop" authors them.
    struct Offers {
        std::vector<BuyItem> swapList;
        std::vector<BuyItem> autoList;
        static constexpr auto JsonFields()
        {
            return std::tuple{TW_JSON_FIELD(Offers, swapList), TW_JSON_FIELD(Offers, autoList)};
        }
    };

    Image* icon = nullptr;
    std::shared_ptr<Sprite> spSwap;
    std::shared_ptr<Sprite> spAuto;
    // The prop's name and what it does, written for the prop shown.
    Text* titleTxt = nullptr;
    Text* descTxt = nullptr;
    // Offer button templates, cloned under offerParent; a clone has "TextNum" and, for coins,
    // "TextPrice".
    GameObject::Template btnCoin;
    GameObject::Template btnAd;
    Transform* offerParent = nullptr;
    std::vector<BuyItem> swapList;
    std::vector<BuyItem> autoList;
    Config::PropType pType = Config::PropType::Swap;
    // The offer buttons of the current showing.
    std::vector<GameObject*> btns;

    // Lays the dialog out under the UI canvas, with the offers of "config/shop".
    static BuyItemView* Build(Transform* canvas);
    // "config/shop", or no offers (with a log line) when it is missing or malformed.
    static Offers LoadOffers();

    void Show(Config::PropType type);
    void BuyCoin(int num, int price);
    void BuyAd(int num);
    void Close();

    // {"open", "pType", "offers"} for the QA dump.
    json::Value Dump() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void AddProps(int num);
    std::vector<BuyItem> shown_;
};

} // namespace tw
