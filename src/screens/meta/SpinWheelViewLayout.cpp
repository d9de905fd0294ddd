/*
 * Builds the object tree of the wheel screen and leaves pointers to its movable and changing parts
 * in the view, which drives them afterwards. Build makes the root and the view first, because the
 * helpers for wheel, buttons and win panel write straight into the view's fields. The wheel is
 * split into a still frame and one turning transform, so that a spin has a single angle to change.
 * The sectors are laid out from SpinWheelView::Prizes, the same table the header ties to wheel
 * angles, so picture and prize agree by index.
 */
#include "engine/core/GameObject.h"
#include "engine/gfx/ShapeSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/kit/AdsIcon.h"
#include "src/kit/LocalTxt.h"
#include "src/kit/ui/UiKit.h"
#include "src/screens/meta/RewardArt.h"
#include "src/screens/meta/SpinWheelView.h"

#include <cmath>

namespace tw {
namespace {

using namespace kit;

// Diameters in canvas units. The rim's face is 964 across, so an orange band of (964 - 880) / 2 =
// 42 units stays visible around the sectors.
constexpr float WheelSize = 880;
constexpr float RimSize = 980;
// The wheel's centre, from the screen's centre.
constexpr Vec2 WheelCentre{0, 130};
// Distances from the hub's centre. In the top sector the 130 unit icon covers 235 to 365 and the
// 80 unit high label 135 to 215, so both clear the hub, which ends at 95, and stay inside the
// wheel's radius of 440.
constexpr float IconRadius = 300;
constexpr float LabelRadius = 175;

// Swap sectors in the swap's purple with white art; auto-step sectors light, the magnet in
// its own colours.
constexpr Color SwapFace = palette::Purple;
constexpr Color StepFace = palette::Card;

// Hands the label back so that a call can wrap its creation; labels are created empty because
// their words come from the key.
Text* Localised(Text* label, const char* key)
{
    LocalTxt::Attach(*label, key);
    return label;
}

// Something on the wheel `radius` units out along the sector at `degrees` clockwise from the
// top, turned to read outwards.
void OnSpoke(GameObject* object, float degrees, float radius, Vec2 size)
{
    // Measured clockwise from the top, x takes the sine and y the cosine: 90 degrees gives
    // (radius, 0), the right-hand side. Positive z turns anticlockwise, hence the minus on the
    // rotation.
    float a = degrees * math::Deg2Rad;
    Place(object, {0.5f, 0.5f}, {radius * std::sin(a), radius * std::cos(a)}, size);
    object->transform().SetLocalEulerAngles({0, 0, -degrees});
}

void Sectors(SpinWheelView* view, Transform* wheel)
{
    // Everything here goes under the turning transform. Icons and labels are appended in sector
    // order, so entry i of both view lists belongs to Prizes[i].
    for (std::size_t i = 0; i < SpinWheelView::Prizes.size(); ++i) {
        const SpinWheelView::Prize& prize = SpinWheelView::Prizes[i];
        const float middle = static_cast<float>(i) * SpinWheelView::SectorAngle;
        // A radial fill runs clockwise from the top: turned back half a sector, its eighth is
        // centred on the sector's middle.
        GameObject* wedge = CreateUIObject("Sector" + std::to_string(i), wheel);
        Place(wedge, {0.5f, 0.5f}, {0, 0}, {WheelSize, WheelSize});
        // Sector 2 has its middle at 90 degrees: z is 22.5 - 90 = -67.5, so its fill starts 67.5
        // degrees clockwise from the top and ends at 112.5.
        wedge->transform().SetLocalEulerAngles({0, 0, SpinWheelView::SectorAngle * 0.5f - middle});
        auto* face = wedge->AddComponent<Image>();
        face->SetSprite(ShapeSprites::Circle(512));
        face->SetColor(prize.isSwap ? SwapFace : StepFace);
        face->type = ImageType::Filled;
        face->fillMethod = FillMethod::Radial360;
        // One eighth of a circle is 45 degrees, the same as SectorAngle. The fill follows the
        // table's length but the placing follows SectorAngle, so a change in the number of prizes
        // must change both or the wedges overlap or leave gaps.
        face->SetFillAmount(1.0f / static_cast<float>(SpinWheelView::Prizes.size()));
        face->raycastTarget = false;

        Image* icon = IconImage("Icon" + std::to_string(i), wheel, prize.isSwap ? Icon::Swap : Icon::Magnet, 130);
        OnSpoke(&icon->gameObject(), middle, IconRadius, {130, 130});
        Color ink = prize.isSwap ? Color::White() : palette::Ink;
        Text* label = Label("Text" + std::to_string(i), wheel, "x" + std::to_string(prize.count), 64, true, ink);
        // Upright, not along the spoke: the view keeps it so while the wheel turns.
        float a = middle * math::Deg2Rad;
        Place(&label->gameObject(), {0.5f, 0.5f}, {LabelRadius * std::sin(a), LabelRadius * std::cos(a)}, {170, 80});
        view->itemRewardImage.push_back(icon);
        view->itemRewardTexts.push_back(label);
    }
    // Thin spokes between the sectors.
    for (std::size_t i = 0; i < SpinWheelView::Prizes.size(); ++i) {
        // Borders lie half a sector past each middle: 22.5, 67.5 and so on up to 337.5 degrees. A
        // separate loop puts the spokes after all wedges, so no later wedge is laid over them.
        float edge = (static_cast<float>(i) + 0.5f) * SpinWheelView::SectorAngle;
        auto* spoke = CreateUIObject("Spoke", wheel)->AddComponent<Image>();
        // Centred 220 units out and 440 long, the spoke runs from the wheel's centre to its edge;
        // the hub covers the inner end.
        OnSpoke(&spoke->gameObject(), edge, WheelSize * 0.25f, {8, WheelSize * 0.5f});
        spoke->SetColor({1, 1, 1, 0.7f});
        spoke->raycastTarget = false;
    }
}

void Wheel(SpinWheelView* view, Transform* root)
{
    GameObject* holder = CreateUIObject("Wheel", root);
    Place(holder, {0.5f, 0.5f}, WheelCentre, {RimSize, RimSize});
    Transform* t = &holder->transform();
    Image* shadow = Disc("Shadow", t, RimSize, {0, 0, 0, 0.3f});
    Place(&shadow->gameObject(), {0.5f, 0.5f}, {0, -18}, {RimSize, RimSize});
    Image* rim = Disc("Rim", t, RimSize, palette::OrangeEdge);
    Place(&rim->gameObject(), {0.5f, 0.5f}, {0, 0}, {RimSize, RimSize});
    Image* rimFace = Disc("RimFace", t, RimSize - 16, palette::Orange);
    Place(&rimFace->gameObject(), {0.5f, 0.5f}, {0, 0}, {RimSize - 16, RimSize - 16});

    // Two versions of the bulb ring, differing only in the last argument, kept in the view so that
    // it can swap them on guangImg; the first one shows until then.
    view->guang = {RewardArt::BulbRing(512, 16, 0), RewardArt::BulbRing(512, 16, 1)};
    auto* lights = CreateUIObject("guangImg", t)->AddComponent<Image>();
    Place(&lights->gameObject(), {0.5f, 0.5f}, {0, 0}, {RimSize, RimSize});
    lights->SetSprite(view->guang[0]);
    lights->raycastTarget = false;
    view->guangImg = lights;

    // The one part that turns. Rim, lights, hub and pointer are its siblings, not its children,
    // and so stay still when its rotation changes.
    GameObject* center = CreateUIObject("center", t);
    Place(center, {0.5f, 0.5f}, {0, 0}, {WheelSize, WheelSize});
    view->center = &center->transform();
    Sectors(view, &center->transform());

    // Made after the sectors so that it covers the point where wedges and spokes meet.
    Image* hub = Disc("Hub", t, 190, palette::Gold);
    Place(&hub->gameObject(), {0.5f, 0.5f}, {0, 0}, {190, 190});
    Image* hubEdge = Disc("HubFace", &hub->transform(), 150, palette::Orange);
    Place(&hubEdge->gameObject(), {0.5f, 0.5f}, {0, 0}, {150, 150});
    Image* star = IconImage("Star", &hub->transform(), Icon::Star, 96, palette::Gold);
    Place(&star->gameObject(), {0.5f, 0.5f}, {0, 0}, {96, 96});

    // The pointer hangs over the rim at the top and points at the sector that wins.
    auto* pointer = CreateUIObject("Pointer", t)->AddComponent<Image>();
    Place(&pointer->gameObject(), {0.5f, 1}, {0, 40}, {120, 150});
    pointer->SetSprite(RewardArt::Pointer(120, 150, palette::Badge, Color::White()));
    pointer->raycastTarget = false;
}

void Buttons(SpinWheelView* view, Transform* root)
{
    // Despite its object name, this is the free spin: it carries the free label and becomes
    // freeSpinButton.
    ButtonParts free = PrimaryButton("ClickSpinWithCoins", root, "", {620, 170}, palette::Green, palette::GreenEdge);
    Place(free.object, {0.5f, 0}, {0, 220}, {620, 170});
    Localised(free.label, "SpinFree");
    free.label->fontSize = 60;
    // The click handlers hold a bare view pointer. That relies on the buttons living under the
    // view's own root, so that neither outlives the other for long; a button placed in another
    // tree would need a guard.
    OnClick(free.button, [view] { view->ClickSpinWithCoins(); });
    view->freeSpinButton = free.button;

    // Same place and size as the free button, so the two cover each other unless one is hidden.
    // Nothing here hides either; that choice is left to the view.
    ButtonParts advert = PrimaryButton("ClickSpinWithAD", root, "", {620, 170});
    Place(advert.object, {0.5f, 0}, {0, 220}, {620, 170});
    Localised(advert.label, "SpinAgain");
    Image* icon = IconImage("Icon", &advert.face->transform(), Icon::Advert, 90);
    Place(&icon->gameObject(), {0, 0.5f}, {50, 0}, {90, 90});
    AdsIcon::Mark(*icon);
    auto* label = kit::Rect(&advert.label->gameObject());
    // A negative size delta insets a stretched label: 190 units narrower and moved 60 to the
    // right, it gives up 95 + 60 = 155 units on the left for the icon and 35 on the right.
    label->SetSizeDelta({-190, -32});
    label->SetAnchoredPosition({60, 0});
    OnClick(advert.button, [view] { view->ClickSpinWithAD(); });
    view->spinADButton = advert.button;

    view->nextFreeText = Label("nextFreeText", root, "", size::Body, true);
    Place(&view->nextFreeText->gameObject(), {0.5f, 0}, {0, 420}, {900, 70});
    view->nextFreeText->shadow = true;
    view->nextFreeText->shadowOffset = {0, -3};
    // Starts hidden and empty, since there is a countdown to show only while the free spin is
    // away.
    view->nextFreeText->gameObject().SetActive(false);

    RoundButtonParts back = RoundButton("ClickClose", root, Icon::Close, "", palette::Badge,
                                        Color::FromBytes(0xA3, 0x2C, 0x35), CloseSize);
    Place(back.object, {1, 1}, {-70, -90}, {CloseSize, CloseSize});
    OnClick(back.button, [view] { view->ClickClose(); });
    view->backButton = back.button;
}

// Picture and amount are left blank here, because the prize is known only after a spin. Ring, glow
// and picture are nested, so placing the ring places all three.
void WinPanel(SpinWheelView* view, Transform* root)
{
    DialogParts dialog = Dialog("winObj", root, "", {780, 820});
    Localised(dialog.title, "SpinWon");
    Transform* content = dialog.content;
    // The prize on a disc of the wheel's swap colour, in a gold ring: white swaps and the
    // red magnet both read on it.
    Image* ring = Disc("Ring", content, 300, palette::Gold);
    Place(&ring->gameObject(), {0.5f, 1}, {0, -10}, {300, 300});
    Image* glow = Disc("Glow", &ring->transform(), 270, palette::Purple);
    Place(&glow->gameObject(), {0.5f, 0.5f}, {0, 0}, {270, 270});
    auto* image = CreateUIObject("rewardWonImage", &glow->transform())->AddComponent<Image>();
    Place(&image->gameObject(), {0.5f, 0.5f}, {0, 0}, {200, 200});
    image->preserveAspect = true;
    image->raycastTarget = false;
    view->rewardWonImage = image;
    view->rewardWonText = Label("rewardWonText", content, "", 96, true, palette::Ink);
    Place(&view->rewardWonText->gameObject(), {0.5f, 1}, {0, -320}, {500, 110});

    ButtonParts claim = DialogPrimary(dialog, "OnTapToClaimButton", "");
    Place(claim.object, {0.5f, 0}, {0, 60}, {560, 140});
    Localised(claim.label, "Claim");
    OnClick(claim.button, [view] { view->OnTapToClaimButton(); });
    // Hidden once it is complete. winObj is the dialog's root, so one SetActive shows or hides the
    // whole panel.
    dialog.root->SetActive(false);
    view->winObj = dialog.root;
}

} // namespace

SpinWheelView* SpinWheelView::Build(Transform* canvas)
{
    GameObject* root = ScreenRoot("SpinWheelView", canvas);
    auto* view = ViewBase::Attach<SpinWheelView>(root);
    Transform* t = &root->transform();
    Background(t, Color::FromBytes(0x5B, 0x3A, 0xA8), palette::BackBottom);

    Text* title = Localised(Label("Title", t, "", size::Title, true), "SpinTitle");
    Place(&title->gameObject(), {0.5f, 1}, {0, -150}, {760, 130});
    title->shadow = true;
    title->shadowOffset = {0, -6};
    title->shadowColor = {0, 0, 0, 0.35f};

    view->swapSprite = Icons::Get(Icon::Swap);
    view->timerSprite = Icons::Get(Icon::Magnet);
    // The view's own speed fields start at 0, so without this copy the wheel would have no speed
    // range to draw from.
    Speeds speeds = Speeds::Load();
    view->minSpeedOfAnimation = speeds.minSpeedOfAnimation;
    view->maxSpeedOfAnimation = speeds.maxSpeedOfAnimation;

    // The win panel comes last so that it lies over the wheel and the buttons.
    Wheel(view, t);
    Buttons(view, t);
    WinPanel(view, t);
    return view;
}

} // namespace tw
