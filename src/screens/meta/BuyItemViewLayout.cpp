/*
 * Builds the shop dialog in code and connects it to its view. Build attaches BuyItemView to the
 * dialog's root, then hands it the labels, sprites, offer row and two tile templates. The view
 * clones those templates each time it is shown and finds a tile's parts by name, so the names
 * "Prop", "TextNum" and "TextPrice" must stay the same on both sides.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/kit/AdsIcon.h"
#include "src/kit/LocalTxt.h"
#include "src/kit/ui/UiKit.h"
#include "src/screens/meta/BuyItemView.h"
#include "src/screens/meta/PropItem.h"

namespace tw {

namespace {

using namespace kit;

constexpr Vec2 CardSize{940, 1180};
constexpr Vec2 OfferSize{360, 300};

// An offer: a chunky tile with "+N" beside the prop on top and what it costs underneath.
GameObject* OfferTile(Transform* parent, Icon prop, bool advert)
{
    ButtonParts tile = advert ? PrimaryButton("Offer", parent, "", OfferSize, palette::Orange, palette::OrangeEdge)
                              : PrimaryButton("Offer", parent, "", OfferSize, palette::Green, palette::GreenEdge);
    Transform* face = &tile.face->transform();
    // The tile has its own count and cost texts, so the button's built-in label is switched off.
    tile.label->gameObject().SetActive(false);
    Image* propIcon = IconImage("Prop", face, prop, 110);
    Place(&propIcon->gameObject(), {0.5f, 1}, {-70, -30}, {110, 110});
    Text* num = Label("TextNum", face, "", 64, true, Color::White(), HorizontalAlign::Left);
    Place(&num->gameObject(), {0.5f, 1}, {70, -30}, {150, 110});
    num->shadow = true;
    num->shadowOffset = {0, -4};
    // The price strip.
    Image* strip = Panel("Cost", face, {0, 0, 0, 0.18f}, 30);
    Place(&strip->gameObject(), {0.5f, 0}, {0, 26}, {300, 100});
    strip->raycastTarget = false;
    Image* payIcon = IconImage("PayIcon", &strip->transform(), advert ? Icon::Advert : Icon::Coin, 76);
    Place(&payIcon->gameObject(), {0, 0.5f}, {18, 0}, {76, 76});
    if (advert) {
        AdsIcon::Mark(*payIcon);
    }
    // Show fills in "TextPrice". The advert tile has no price, so its text gets another name and a
    // fixed localized word.
    Text* cost = Label(advert ? "TextFree" : "TextPrice", &strip->transform(), "", size::Button, true);
    Place(&cost->gameObject(), {1, 0.5f}, {-14, 0}, {190, 90});
    if (advert) {
        LocalTxt::Attach(*cost, "Free");
    }
    // Handed over inactive; Show turns the clone on after setting its icon, price and listener.
    tile.object->SetActive(false);
    return tile.object;
}

} // namespace

BuyItemView* BuyItemView::Build(Transform* canvas)
{
    DialogParts dialog = Dialog("BuyItemView", canvas, "", CardSize);
    auto* view = dialog.root->AddComponent<BuyItemView>();
    view->titleTxt = dialog.title;
    Transform* content = dialog.content;

    // What the player has to spend.
    PillParts coins = CounterPill("CoinCounter", content, Icon::Coin, Color::White(), "0", 260);
    Place(coins.object, {0.5f, 1}, {0, -20}, {260, 84});
    coins.text->SetColor(palette::Ink);
    PropItem::Attach(*coins.text, Config::PropType::Coin);

    Image* disc = Disc("IconBack", content, 230, palette::Purple);
    Place(&disc->gameObject(), {0.5f, 1}, {0, -140}, {230, 230});
    disc->raycastTarget = false;
    view->icon = IconImage("icon", &disc->transform(), Icon::Swap, 150);
    Place(&view->icon->gameObject(), {0.5f, 0.5f}, {0, 0}, {150, 150});
    view->spSwap = Icons::Get(Icon::Swap);
    view->spAuto = Icons::Get(Icon::Magnet);

    view->descTxt = Label("Desc", content, "", size::Body, false, palette::Ink);
    Place(&view->descTxt->gameObject(), {0.5f, 1}, {0, -400}, {820, 130});

    GameObject* offers = CreateUIObject("Offers", dialog.card);
    // The row is 940 - 60 = 880 wide. Two tiles with their gap take 2 * 360 + 50 = 770 of it, and
    // the grid centres them.
    Place(offers, {0.5f, 0}, {0, 70}, {CardSize.x - 60, OfferSize.y});
    auto* grid = offers->AddComponent<GridLayout>();
    grid->cellSize = OfferSize;
    grid->spacing = {50, 0};
    grid->childAlignment = HorizontalAlign::Center;
    view->offerParent = &offers->transform();
    // The swap icon is only a starting picture in both templates; Show replaces it with the sprite
    // of the prop on offer.
    view->btnCoin = [](Transform* parent) { return OfferTile(parent, Icon::Swap, false); };
    view->btnAd = [](Transform* parent) { return OfferTile(parent, Icon::Swap, true); };

    RoundButtonParts close = DialogClose(dialog, "Close");
    // Goes through Close and not straight to Hide, because Close also lifts the board's pause.
    OnClick(close.button, [view] { view->Close(); });

    // Read once, when the dialog is built. Each later Show works from the lists kept in the view.
    Offers authored = LoadOffers();
    view->swapList = authored.swapList;
    view->autoList = authored.autoList;
    return view;
}

} // namespace tw
