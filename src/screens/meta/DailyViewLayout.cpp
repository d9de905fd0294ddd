/*
 * Builds the sign-in dialog once as a tree of UI objects: the card, the day tiles, the two sign
 * buttons, the notice that replaces them, and the close button. Build attaches the view first,
 * because the helpers store their objects in its fields and the click handlers capture its
 * pointer. The calendar is loaded before the tiles, since its reward counts decide how a tile is
 * divided. Captions, reward pictures and amounts start empty here, and the sprites kept on the
 * view are ready for the later fill.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/kit/AdsIcon.h"
#include "src/kit/LocalTxt.h"
#include "src/kit/ui/UiKit.h"
#include "src/screens/meta/DailyView.h"
#include "src/screens/meta/RewardArt.h"

#include <algorithm>

namespace tw {
namespace {

using namespace kit;

constexpr Vec2 CardSize{960, 1200};
constexpr Vec2 TileSize{204, 280};
constexpr float TileGap = 24;
// From the card's top: the two rows of tiles.
constexpr float FirstRow = -190;
// Offsets run downwards as negatives, so this is -190 - 280 - 24 = -494. The row ends at -774,
// which on the 1200-high card leaves 426 below it for the buttons or the notice.
constexpr float SecondRow = FirstRow - TileSize.y - TileGap;

// A tile's place: four on the first row, then two and the wide seventh day.
struct TileSlot {
    Vec2 position; // the tile's top middle, from the card's top middle
    float width;
};

// Takes a zero-based index. With a pitch of 204 + 24 = 228, index 0 lands at x = -342 and index 3
// at 342, so the row is centred on the card.
TileSlot SlotOf(int index)
{
    const float pitch = TileSize.x + TileGap;
    if (index < 4) {
        return {{(index - 1.5f) * pitch, FirstRow}, TileSize.x};
    }
    if (index < 6) {
        return {{(index - 4 - 1.5f) * pitch, SecondRow}, TileSize.x};
    }
    // The last tile covers two columns and the gap between them: 432 wide, centred at 228, it runs
    // from 12 to 444, flush with the right edge of the fourth tile above. An index past 6 would
    // land here too and overlap it.
    return {{pitch, SecondRow}, 2 * TileSize.x + TileGap};
}

// The border equals the corner radius RewardArt::Tile paints with, so the rounded corners keep
// their size while the middle stretches to a 204 or a 432 wide tile. Changing one without the
// other would distort the corners.
void Sliced(Image* image)
{
    image->type = ImageType::Sliced;
    const auto r = static_cast<float>(RewardArt::TileRadius);
    image->border = {r, r, r, r};
    image->borderScale = 1;
}

// One day: its background, caption, reward pictures with their amounts and the taken mark.
// The pictures and texts are filled in when the calendar is first shown.
GameObject* DayTile(Transform* card, int index, std::size_t rewardCount)
{
    TileSlot slot = SlotOf(index);
    GameObject* tile = CreateUIObject("Day" + std::to_string(index + 1), card);
    Place(tile, {0.5f, 1}, slot.position, {slot.width, TileSize.y});
    Transform* t = &tile->transform();

    auto* bg = CreateUIObject("BG", t)->AddComponent<Image>();
    Fill(&bg->gameObject());
    Sliced(bg);
    bg->raycastTarget = false;

    Text* caption = Label("DayText", t, "", size::Body, true, palette::Ink);
    Place(&caption->gameObject(), {0.5f, 1}, {0, -14}, {slot.width - 20, 56});

    // At least one cell, so that a day without rewards does not divide by zero; the loop below
    // then adds nothing.
    const auto n = static_cast<float>(std::max<std::size_t>(rewardCount, 1));
    const float cell = (slot.width - 16) / n;
    // Two rewards on a 204-wide tile get cells of (204 - 16) / 2 = 94 and pictures of 80. A single
    // reward has a cell of 188, and its picture stops at 112.
    const float iconSize = std::min(112.0f, cell - 14);
    for (std::size_t j = 0; j < rewardCount; ++j) {
        // The centre of cell j, measured from the tile's middle: two rewards on a narrow tile sit
        // at -47 and 47.
        float x = -slot.width * 0.5f + 8 + cell * (static_cast<float>(j) + 0.5f);
        auto* icon = CreateUIObject("Reward" + std::to_string(j + 1), t)->AddComponent<Image>();
        Place(&icon->gameObject(), {0.5f, 1}, {x, -84}, {iconSize, iconSize});
        icon->preserveAspect = true;
        icon->raycastTarget = false;
        Text* count = Label("CountText" + std::to_string(j + 1), t, "", size::Body, true, palette::Ink);
        Place(&count->gameObject(), {0.5f, 0}, {x, 22}, {cell, 56});
    }

    // Taken: the tile veiled, a round tick over it.
    GameObject* geted = CreateUIObject("Geted", t);
    Fill(geted);
    Image* veil = Panel("Veil", &geted->transform(), {1, 1, 1, 0.55f}, RewardArt::TileRadius);
    Fill(&veil->gameObject());
    veil->raycastTarget = false;
    Image* disc = Disc("Tick", &geted->transform(), 110, palette::Green);
    Place(&disc->gameObject(), {0.5f, 0.5f}, {0, -6}, {110, 110});
    disc->raycastTarget = false;
    Image* tick = IconImage("Icon", &disc->transform(), Icon::Check, 76);
    Place(&tick->gameObject(), {0.5f, 0.5f}, {0, 0}, {76, 76});
    // The mark is built after the pictures so that it lies over them, and stays hidden until the
    // day counts as taken.
    geted->SetActive(false);
    return tile;
}

void Buttons(DailyView* view, const DialogParts& dialog)
{
    GameObject* btns = CreateUIObject("btns", dialog.card);
    Place(btns, {0.5f, 0}, {0, 40}, {CardSize.x - 120, 320});
    view->btns = btns;
    Transform* t = &btns->transform();

    ButtonParts twice = PrimaryButton("ClickDouble", t, "", {560, 140}, palette::Green, palette::GreenEdge);
    Place(twice.object, {0.5f, 1}, {0, 0}, {560, 140});
    LocalTxt::Attach(*twice.label, "SignInDouble");
    Image* advert = IconImage("Icon", &twice.face->transform(), Icon::Advert, 80);
    Place(&advert->gameObject(), {0, 0.5f}, {44, 0}, {80, 80});
    AdsIcon::Mark(*advert);
    auto* label = kit::Rect(&twice.label->gameObject());
    // On a label stretched over the button face this insets the text by 135 on the left and 35 on
    // the right, clear of the advert picture, which ends at 44 + 80 = 124.
    label->SetSizeDelta({-170, -32});
    label->SetAnchoredPosition({50, 0});
    OnClick(twice.button, [view] { view->ClickDouble(); });

    ButtonParts once = SecondaryButton("ClickSign", t, "", {420, 120});
    Place(once.object, {0.5f, 0}, {0, 4}, {420, 120});
    LocalTxt::Attach(*once.label, "SignIn");
    OnClick(once.button, [view] { view->ClickSign(); });
}

// Stands in the same part of the card as the buttons, so the two must not be shown together; it
// starts hidden.
void SignedNotice(DailyView* view, const DialogParts& dialog)
{
    GameObject* notice = CreateUIObject("signedTxt", dialog.card);
    Place(notice, {0.5f, 0}, {0, 110}, {CardSize.x - 120, 180});
    Image* back = Panel("Back", &notice->transform(), {0, 0, 0, 0.06f}, 40);
    Fill(&back->gameObject());
    back->raycastTarget = false;
    Image* tick = Disc("Tick", &notice->transform(), 96, palette::Green);
    Place(&tick->gameObject(), {0, 0.5f}, {40, 0}, {96, 96});
    Image* icon = IconImage("Icon", &tick->transform(), Icon::Check, 64);
    Place(&icon->gameObject(), {0.5f, 0.5f}, {0, 0}, {64, 64});
    Text* text = Label("Label", &notice->transform(), "", size::Body + 4, true, palette::Ink, HorizontalAlign::Left);
    Place(&text->gameObject(), {0, 0.5f}, {170, 0}, {CardSize.x - 120 - 200, 160});
    LocalTxt::Attach(*text, "SignedToday");
    notice->SetActive(false);
    view->signedTxt = notice;
}

} // namespace

DailyView* DailyView::Build(Transform* canvas)
{
    DialogParts dialog = Dialog("DailyView", canvas, "", CardSize);
    auto* view = ViewBase::Attach<DailyView>(dialog.root);
    LocalTxt::Attach(*dialog.title, "DailyTitle");

    // The order must match the PropType values that index both arrays, picture and tint alike.
    view->spType = {Icons::Get(Icon::Coin), Icons::Get(Icon::Star), Icons::Get(Icon::Swap), Icons::Get(Icon::Magnet)};
    view->spTint = {Color::White(), palette::Blue, palette::Purple, Color::White()};
    view->spBack = {RewardArt::Tile(Color::White(), palette::LightEdge, 6),
                    RewardArt::Tile(Color::FromBytes(0xFF, 0xE0, 0x8A), palette::Orange, 10)};

    view->days = Calendar::Load().days;
    for (int i = 0; i < static_cast<int>(view->days.size()); ++i) {
        view->days[i].dayItem = DayTile(dialog.card, i, view->days[i].rewards.size());
    }
    Buttons(view, dialog);
    SignedNotice(view, dialog);

    RoundButtonParts close = DialogClose(dialog, "ClickClose");
    OnClick(close.button, [view] { view->ClickClose(); });
    return view;
}

} // namespace tw
