/*
 * Builds the skins dialog: a card with a three-column grid, a tile factory and the hint bubble.
 * Build only stores the factory in the view; the tiles appear when SkinsView clones them under the
 * grid. Child names such as "SkinImage", "ADS" and "Caption/Text" are the contract with SkinsView,
 * which finds the parts by them. Creation order sets what lies on top, so later layers cover
 * earlier ones.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/board/PieceArt.h"
#include "src/kit/AdsIcon.h"
#include "src/kit/LocalTxt.h"
#include "src/kit/ui/UiKit.h"
#include "src/screens/meta/SkinsView.h"

namespace tw {

namespace {

using namespace kit;

constexpr Vec2 CardSize{980, 1580};
constexpr Vec2 TileSize{270, 300};
constexpr float ScrewSize = 180;
constexpr float TipTarget = 120;
// The screws on the tiles wear one colour, so that only the turning part tells them apart.
constexpr Color TileScrew = Color::FromBytes(0x56, 0xB4, 0xE9);

// The layers share one size and place so that they line up into a single screw, and none takes
// taps, which go to MainBG beneath.
Image* ScrewLayer(const char* name, Transform* parent, std::shared_ptr<Sprite> sprite, Color color)
{
    auto* image = CreateUIObject(name, parent)->AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    image->preserveAspect = true;
    image->raycastTarget = false;
    Place(&image->gameObject(), {0.5f, 1}, {0, -22}, {ScrewSize, ScrewSize});
    return image;
}

GameObject* SkinTile(Transform* parent)
{
    GameObject* tile = CreateUIObject("Skin", parent);
    kit::Rect(tile)->SetSizeDelta(TileSize);
    Transform* t = &tile->transform();

    // Made first and 10 larger than the tile on each side, so it shows as a green frame round the
    // button while the skin is in use.
    Image* equipped = Panel("EQUP", t, palette::Green, 44);
    Fill(&equipped->gameObject(), -10);
    equipped->raycastTarget = false;

    ButtonParts main = SecondaryButton("MainBG", t, "", TileSize);
    Fill(main.object);
    // The button's own label stays off; the caption panel carries the text.
    main.label->gameObject().SetActive(false);

    ScrewLayer("Head", t, PieceArt::ScrewHead(), TileScrew);
    ScrewLayer("SkinImage", t, PieceArt::Skin("skin_0"), TileScrew);
    ScrewLayer("Rim", t, PieceArt::ScrewRim(), Color::White());
    ScrewLayer("Gloss", t, PieceArt::ScrewGloss(), Color::White());

    Image* caption = Panel("Caption", t, {0, 0, 0, 0.12f}, 30);
    Place(&caption->gameObject(), {0.5f, 0}, {0, 22}, {TileSize.x - 40, 64});
    caption->raycastTarget = false;
    Text* text = Label("Text", &caption->transform(), "", size::Badge + 4, true, palette::Ink);
    // Room on the left for the coin or advert mark.
    RectTransform* textRect = Fill(&text->gameObject(), 6);
    // Overrides the sideways part of Fill: 40 narrower and moved 14 to the right leaves 34 free on
    // the left and 6 on the right.
    textRect->SetSizeDelta({-40, -12});
    textRect->SetAnchoredPosition({14, 0});
    Image* coin = IconImage("Coin", &caption->transform(), Icon::Coin, 56);
    Place(&coin->gameObject(), {0, 0.5f}, {10, 0}, {56, 56});

    Image* ads = IconImage("ADS", t, Icon::Advert, 56, palette::Orange);
    Place(&ads->gameObject(), {0, 0}, {32, 26}, {56, 56});
    AdsIcon::Mark(*ads);

    Image* lockBack = Disc("LockIcon", t, 76, palette::Ink);
    Place(&lockBack->gameObject(), {1, 1}, {-14, -14}, {76, 76});
    lockBack->raycastTarget = false;
    Image* lock = IconImage("Lock", &lockBack->transform(), Icon::Lock, 50);
    Place(&lock->gameObject(), {0.5f, 0.5f}, {0, 0}, {50, 50});

    // A finger-sized target round a smaller mark.
    GameObject* tip = CreateUIObject("btnTip", t);
    Place(tip, {0, 1}, {-8, 8}, {TipTarget, TipTarget});
    // Fully clear, yet it takes taps across the whole 120 square; the visible disc is 84, so 18 on
    // each side are spare.
    auto* target = tip->AddComponent<Image>();
    target->SetColor({0, 0, 0, 0});
    Image* mark = Disc("Mark", &tip->transform(), 84, palette::Blue);
    Place(&mark->gameObject(), {0.5f, 0.5f}, {0, 0}, {84, 84});
    mark->raycastTarget = false;
    Text* question = Label("Label", &mark->transform(), "?", 48, true);
    Fill(&question->gameObject());
    auto* button = tip->AddComponent<Button>();
    // The press effect has to show on the disc, since the target itself is invisible.
    button->targetGraphic = mark;

    // Init switches the tile on once it has been cloned.
    tile->SetActive(false);
    return tile;
}

void TipBubble(SkinsView* view, Transform* root)
{
    // A clear sheet over the screen: any tap puts the bubble away.
    GameObject* panel = CreateUIObject("tipPanel", root);
    Fill(panel);
    auto* sheet = panel->AddComponent<Image>();
    sheet->SetColor({0, 0, 0, 0});
    auto* close = panel->AddComponent<Button>();
    close->targetGraphic = sheet;
    OnClick(close, [panel] { panel->SetActive(false); });

    Image* bubble = Panel("tipTrans", &panel->transform(), palette::Ink, 32);
    Place(&bubble->gameObject(), {0.5f, 0.5f}, {0, 0}, {560, 130});
    // With the pivot on its top edge the bubble hangs down from the point ShowTip gives it and
    // grows from there as it pops in.
    kit::Rect(&bubble->gameObject())->SetPivot({0.5f, 1});
    bubble->raycastTarget = false;
    view->tipText = Label("tipText", &bubble->transform(), "", size::Body, true);
    Fill(&view->tipText->gameObject(), 20);
    view->tipPanel = panel;
    view->tipTrans = &bubble->transform();
    panel->SetActive(false);
}

} // namespace

SkinsView* SkinsView::Build(Transform* canvas)
{
    DialogParts dialog = Dialog("SkinsView", canvas, "", CardSize);
    LocalTxt::Attach(*dialog.title, "SkinsTitle");
    auto* view = dialog.root->AddComponent<SkinsView>();

    GameObject* grid = CreateUIObject("Skins", dialog.card);
    Place(grid, {0.5f, 1}, {0, -190}, {CardSize.x - 60, CardSize.y - 230});
    auto* layout = grid->AddComponent<GridLayout>();
    layout->cellSize = TileSize;
    layout->spacing = {36, 36};
    // Three tiles and two gaps take 3 * 270 + 2 * 36 = 882, within the grid's width of 980 - 60 =
    // 920.
    layout->constraintCount = 3;
    layout->childAlignment = HorizontalAlign::Center;
    view->parent = &grid->transform();
    view->item = [](Transform* parent) { return SkinTile(parent); };

    RoundButtonParts close = DialogClose(dialog, "ClickClose");
    OnClick(close.button, [view] { view->ClickClose(); });
    // Added to the root after the card, so that the sheet and the bubble lie over the tiles.
    TipBubble(view, &dialog.root->transform());
    return view;
}

} // namespace tw
