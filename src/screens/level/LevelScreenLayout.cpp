/*
 * Builds the widgets both level screens share and stores pointers to them in the view it is given.
 * BuildLevelFrame lays the top bar first, then the out-of-moves notice, then the aids bar. The
 * notice starts at zero scale, and the aids bar and the auto-step badge start inactive; the view's
 * own methods bring them up during play. The click handlers keep the view by reference, so it must
 * outlive the buttons.
 */
#include "src/screens/level/LevelScreenLayout.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/ShapeSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/kit/LocalTxt.h"
#include "src/kit/ui/UiKit.h"
#include "src/screens/level/LevelViewBase.h"
#include "src/screens/meta/PropItem.h"

namespace tw {

namespace {

constexpr float TopBarY = -70;     // top edge of the pause button and the title
constexpr float PauseSize = 136;
constexpr float AidGap = 300;      // between the centres of two aid buttons
constexpr float BottomHeight = LevelAidsBarHeight;

// The ring that empties as the auto-step prop runs out, with the seconds left in its middle.
void BuildAutoBadge(LevelViewBase& view, Transform* button)
{
    GameObject* badge = CreateUIObject("AutoBadge", button);
    kit::Fill(badge, -14);
    auto* shade = badge->AddComponent<Image>();
    shade->SetSprite(ShapeSprites::Circle(256));
    shade->SetColor({0.05f, 0.1f, 0.2f, 0.55f});
    // The shade and the ring lie over the aid button and must let its taps through.
    shade->raycastTarget = false;

    // The ring has to stay a direct child of the badge: LevelViewBase::AutoBadge finds the badge
    // as the ring's parent, and the view keeps no other pointer to it.
    GameObject* ring = CreateUIObject("btnAutoProgress", &badge->transform());
    kit::Fill(ring);
    auto* fill = ring->AddComponent<Image>();
    fill->SetSprite(ShapeSprites::Ring(128, 104));
    fill->SetColor(kit::palette::Gold);
    // StartAutoStep drives this image through its fill amount, which needs the Filled type: with 3
    // of 12 seconds left, a quarter of the ring remains.
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Radial360;
    fill->raycastTarget = false;
    view.btnAutoProgress = fill;

    Text* seconds = kit::Label("btnAutoProgressTxt", &badge->transform(), "", kit::size::Heading, true);
    kit::Fill(&seconds->gameObject());
    seconds->outline = true;
    seconds->outlineColor = {0, 0, 0, 0.6f};
    view.btnAutoProgressTxt = seconds;
    // StartAutoStep shows the badge and hides it again when the count is over.
    badge->SetActive(false);
}

void BuildTop(LevelViewBase& view, GameObject* root)
{
    // The board scrolls under an opaque header, the colour of the backdrop's top, so a large
    // level never runs into the title or the progress bar; a soft shadow marks its edge.
    constexpr float HeaderHeight = LevelTopBarHeight;
    // The strip is created before the button, the title and the bar, so that they are drawn on top
    // of it.
    Image* strip = kit::Panel("TopStrip", &root->transform(), Color::White(), 0);
    kit::Band(&strip->gameObject(), 1, 0, HeaderHeight);
    // HeaderHeight is 320, so the lower edge takes the colour 320 / 1920, one sixth, of the way
    // from BackTop to BackBottom. A plain BackTop strip would show a step against the backdrop
    // there.
    Color edge = Lerp(kit::palette::BackTop, kit::palette::BackBottom, HeaderHeight / 1920);
    strip->SetSprite(ShapeSprites::VerticalGradient(4, 64, kit::palette::BackTop, edge));
    strip->type = ImageType::Simple;
    Image* shade = kit::Panel("TopShade", &root->transform(), kit::palette::Strip, 0);
    // Starts where the header ends and reaches 60 units down over the board, which is why it must
    // not take touches.
    kit::Band(&shade->gameObject(), 1, -HeaderHeight, 60);
    shade->SetSprite(ShapeSprites::VerticalGradient(4, 32, {0, 0, 0, 0.30f}, {0, 0, 0, 0}));
    shade->type = ImageType::Simple;
    shade->raycastTarget = false;

    kit::RoundButtonParts pause = kit::RoundButton("ClickPasue", &root->transform(), Icon::Pause, "",
                                                   kit::palette::Orange, kit::palette::OrangeEdge, PauseSize);
    kit::Place(pause.object, {0, 1}, {60, TopBarY}, {PauseSize, PauseSize});
    kit::OnClick(pause.button, [&view] { view.ClickPasue(); });

    Text* title = kit::Label("levelTxt", &root->transform(), "", kit::size::Title, true);
    // Centred between the pause button and the timer, clear of both; a long title shrinks.
    kit::Place(&title->gameObject(), {0.5f, 1}, {0, TopBarY + 4}, {440, PauseSize});
    title->bestFit = true;
    title->bestFitMinSize = kit::size::Button;
    title->shadow = true;
    title->shadowColor = {0, 0, 0, 0.45f};
    title->shadowOffset = {0, -5};
    view.levelTxt = title;

    kit::ProgressParts bar = kit::ProgressBar("progressSlider", &root->transform(), {760, 60});
    // The bar runs from 240 to 300 units below the top edge and so ends 20 units above the bottom
    // of the 320-unit header. Moving it or changing LevelTopBarHeight needs both checked together.
    kit::Place(bar.object, {0.5f, 1}, {0, -240}, {760, 60});
    view.progressSlider = bar.slider;
    view.progressTxt = bar.text;
}

void BuildOutOfMoves(LevelViewBase& view, GameObject* root)
{
    // Hangs 340 units down, 20 below the header, and therefore over the board. The panels give up
    // their raycasts so that they do not block play beneath them.
    Image* notice = kit::Panel("outmoves", &root->transform(), kit::palette::Badge, 44);
    kit::Place(&notice->gameObject(), {0.5f, 1}, {0, -340}, {700, 130});
    notice->raycastTarget = false;
    Text* message = LocalisedLabel("Message", &notice->transform(), "OutOfMoves", kit::size::Body + 4, true);
    kit::Place(&message->gameObject(), {0, 0.5f}, {40, 0}, {480, 110});
    message->alignment = HorizontalAlign::Left;
    Image* clock = kit::Panel("Seconds", &notice->transform(), {0, 0, 0, 0.25f}, 40);
    kit::Place(&clock->gameObject(), {1, 0.5f}, {-20, 0}, {150, 90});
    clock->raycastTarget = false;
    Text* seconds = kit::Label("outmovesTxt", &clock->transform(), "", kit::size::Heading - 16, true);
    kit::Fill(&seconds->gameObject());
    view.outmoves = &notice->transform();
    view.outmovesTxt = seconds;
    // Hidden by scale and not by SetActive, because ShowMoveOut and MoveOutTip show and hide it by
    // tweening the scale between 0 and 1.
    notice->transform().SetLocalScale({0, 0, 0});
}

void BuildBottom(LevelViewBase& view, GameObject* root)
{
    GameObject* bottom = CreateUIObject("bottom", &root->transform());
    kit::Place(bottom, {0.5f, 0}, {0, 0}, {1080, BottomHeight});
    Image* plate = kit::Panel("Plate", &bottom->transform(), kit::palette::Strip, 60);
    kit::Place(&plate->gameObject(), {0.5f, 0}, {0, 60}, {940, 250});
    plate->raycastTarget = false;

    struct Aid {
        const char* name;
        Icon icon;
        const char* key;
        Color face, edge;
        bool counted;
    };
    // The order is part of the logic: the loop picks the handler, the counter and the prop type by
    // index. A new or moved aid needs the loop bound and those branches changed too.
    const Aid aids[] = {
        {"ClickSearch", Icon::Search, "AidSearch", kit::palette::Blue, kit::palette::BlueEdge, false},
        {"ClickSwap", Icon::Swap, "AidSwap", kit::palette::Purple, kit::palette::PurpleEdge, true},
        {"ClickAuto", Icon::Magnet, "AidAuto", kit::palette::Green, kit::palette::GreenEdge, true},
    };
    for (int i = 0; i < 3; ++i) {
        const Aid& aid = aids[i];
        kit::RoundButtonParts parts = kit::RoundButton(aid.name, &bottom->transform(), aid.icon, " ", aid.face,
                                                       aid.edge, kit::RoundButtonSize, aid.counted);
        // i - 1 gives -1, 0 and 1, which puts the centres at -300, 0 and 300 from the middle of
        // the bar.
        kit::Place(parts.object, {0.5f, 0}, {static_cast<float>(i - 1) * AidGap, 130},
                   {kit::RoundButtonSize, kit::RoundButtonSize});
        Localise(parts.label, aid.key);
        // CheckIdleTime shakes one of these icons at random, and ResetScreen sets them upright
        // again.
        view.propsIcon.push_back(&parts.icon->transform());
        if (aid.counted) {
            // Only the swap and auto-step aids are counted, so i is 1 or 2 here and the two-way
            // choices below cover both.
            parts.badge->SetActive(true);
            (i == 1 ? view.swapCountTxt : view.autoCountTxt) = parts.badgeText;
            PropItem::Attach(*parts.badgeText, i == 1 ? Config::PropType::Swap : Config::PropType::AutoStep);
        }
        if (i == 0) {
            kit::OnClick(parts.button, [&view] { view.ClickSearch(); });
        } else if (i == 1) {
            kit::OnClick(parts.button, [&view] { view.ClickSwap(); });
        } else {
            kit::OnClick(parts.button, [&view] { view.ClickAuto(); });
            BuildAutoBadge(view, &parts.object->transform());
            // The auto-step badge was added after the count badge and would cover it; moving the
            // count to the end keeps it in front.
            parts.badge->transform().SetAsLastSibling();
        }
    }
    view.bottom = bottom;
    // RefreshUI switches the bar on once the board reports that it is ready.
    bottom->SetActive(false);
}

} // namespace

void BuildLevelFrame(LevelViewBase& view, GameObject* root)
{
    BuildTop(view, root);
    BuildOutOfMoves(view, root);
    BuildBottom(view, root);
}

Text* LocalisedLabel(const std::string& name, Transform* parent, std::string_view key, float fontSize, bool bold)
{
    // The text starts empty; Localise fills it from the key.
    Text* label = kit::Label(name, parent, "", fontSize, bold);
    Localise(label, key);
    return label;
}

void Localise(Text* label, std::string_view key)
{
    if (label) {
        // SetText runs right after attaching, so the label has its text at once and does not wait
        // for a language refresh.
        LocalTxt::Attach(*label, std::string(key))->SetText();
    }
}

} // namespace tw
