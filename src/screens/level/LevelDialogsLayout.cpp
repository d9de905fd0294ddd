/*
 * Builds the three dialogs that end or interrupt a level: win, fail and revive. Each Build makes a
 * dialog with the kit, adds its view component to the dialog's root, places the contents by fixed
 * offsets and stores in the view the pieces that change later. Texts that depend on the outcome
 * start empty, and parts that are not always wanted start inactive. Creation order matters
 * throughout, because later siblings are drawn over earlier ones.
 */
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/ShapeSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/kit/AdsIcon.h"
#include "src/kit/AnimRotate.h"
#include "src/kit/CoinBurst.h"
#include "src/kit/LocalInit.h"
#include "src/kit/ui/UiKit.h"
#include "src/screens/level/ConfettiShower.h"
#include "src/screens/level/LevelCompleteView.h"
#include "src/screens/level/LevelFailView.h"
#include "src/screens/level/LevelReviveView.h"
#include "src/screens/level/LevelScreenLayout.h"

namespace tw {

namespace {

// Shared by the win and revive dialogs; the fail dialog takes only the width and sets its own
// height of 960.
constexpr Vec2 CardSize{900, 1040};

// An icon at the left of a button's face, the label moved over to make room.
Image* LeadWithIcon(const kit::ButtonParts& button, Icon icon, float size)
{
    Image* image = kit::IconImage("Icon", &button.face->transform(), icon, size);
    kit::Place(&image->gameObject(), {0, 0.5f}, {44, 0}, {size, size});
    auto* label = kit::Rect(&button.label->gameObject());
    // Works on a label stretched over the face, where a size delta is an inset. For an icon of 80
    // the width shrinks by 170 and the centre moves 69 to the right: the text then starts 154 from
    // the left edge, 30 past the icon's end at 124, and stops 16 short of the right edge.
    label->SetSizeDelta({-size - 90, -32});
    label->SetAnchoredPosition({(size + 58) * 0.5f, 0});
    return image;
}

// "+{n}" beside a small picture: the rows of a reward.
Text* RewardRow(const std::string& name, Transform* parent, Icon icon, Color iconColor, Vec2 position, float height)
{
    GameObject* row = CreateUIObject(name, parent);
    kit::Place(row, {0.5f, 1}, position, {420, height});
    Image* image = kit::IconImage("Icon", &row->transform(), icon, height, iconColor);
    kit::Place(&image->gameObject(), {0, 0.5f}, {30, 0}, {height, height});
    Text* amount = kit::Label("Amount", &row->transform(), "", height * 0.72f, true, kit::palette::Ink,
                              HorizontalAlign::Left);
    // The amount takes what the icon leaves of the 420 units. At height 120 the icon spans 30 to
    // 150 and the text box is 240 wide, starting at 180.
    kit::Place(&amount->gameObject(), {1, 0.5f}, {0, 0}, {420 - height - 60, height});
    return amount;
}

} // namespace

LevelCompleteView* LevelCompleteView::Build(Transform* canvas)
{
    kit::DialogParts dialog = kit::Dialog("LevelCompleteView", canvas, "", CardSize);
    Localise(dialog.title, "LevelWinTitle");
    auto* view = dialog.root->AddComponent<LevelCompleteView>();
    Transform* content = dialog.content;

    GameObject* confetti = CreateUIObject("confetti", &dialog.root->transform());
    kit::Fill(confetti);
    // A new child goes to the end of the list and would be drawn over the card; index 0 puts the
    // shower, and with it the pieces created under it, behind.
    confetti->transform().SetSiblingIndex(0);
    view->confetti = confetti->AddComponent<ConfettiShower>();

    // A slow turning light behind the stars and the reward, turning about its own centre.
    constexpr float RaysSide = 420;
    GameObject* light = CreateUIObject("Light", content);
    kit::Place(light, {0.5f, 1}, {0, -5}, {RaysSide, RaysSide});
    Image* rays = kit::IconImage("Rays", &light->transform(), Icon::Rays, RaysSide, kit::palette::Gold.WithAlpha(0.5f));
    kit::Place(&rays->gameObject(), {0.5f, 0.5f}, {0, 0}, {RaysSide, RaysSide});
    // Only the inner picture turns. Light, its parent, stays still and holds the placement from
    // the top of the content.
    rays->gameObject().AddComponent<AnimRotate>()->speedVec = {0, 0, -30};

    // Three stars: the middle one large and raised.
    const float sizes[] = {150, 210, 150};
    const float xs[] = {-210, 0, 210};
    const float ys[] = {-60, -10, -60};
    // The side stars reach to 135 from the middle and the large one to 105, which leaves 30 units
    // between neighbours.
    for (int i = 0; i < 3; ++i) {
        Image* star = kit::IconImage("Star", content, Icon::Star, sizes[i], kit::palette::Gold);
        kit::Place(&star->gameObject(), {0.5f, 1}, {xs[i], ys[i]}, {sizes[i], sizes[i]});
    }

    view->labelGet = RewardRow("Coins", content, Icon::Coin, Color::White(), {0, -270}, 120);
    // RewardRow returns the label, so the row has to be reached as the label's parent. The burst
    // sits 90 from the row's left edge, the middle of the 120-wide coin that starts at 30.
    GameObject* burst = CreateUIObject("coinParticle", &view->labelGet->gameObject().parentObject()->transform());
    kit::Place(burst, {0, 0.5f}, {90, 0}, {10, 10});
    view->coinParticle = burst->AddComponent<CoinBurst>();

    GameObject* props = CreateUIObject("props", content);
    kit::Place(props, {0.5f, 1}, {0, -400}, {700, 100});
    Text* swaps = RewardRow("Swaps", &props->transform(), Icon::Swap, kit::palette::Purple, {-180, 0}, 90);
    // The magnet carries its own colours: a tint would darken it.
    Text* autos = RewardRow("AutoSteps", &props->transform(), Icon::Magnet, Color::White(), {180, 0}, 90);
    // OnShow turns the row on for a puzzle and off for a normal level. The labels are stored
    // either way, so ShowAmounts can write to them while the row is hidden.
    props->SetActive(false);
    view->labelSwap = swaps;
    view->labelAutoStep = autos;
    view->props = props;

    kit::ButtonParts twice = kit::DialogPrimary(dialog, "ClickGetDouble", "");
    AdsIcon::Mark(*LeadWithIcon(twice, Icon::Advert, 84));
    // The coins the advert pays, beside their amount.
    Image* coin = kit::IconImage("Coin", &twice.face->transform(), Icon::Coin, 76);
    kit::Place(&coin->gameObject(), {0, 0.5f}, {170, 0}, {76, 76});
    // LeadWithIcon made room for one picture, and this button carries two, so the label is laid
    // out anew. The coin spans 170 to 246; an inset of 270 with a shift of 125 starts the text at
    // 260 and ends it 10 short of the right edge.
    auto* amount = kit::Rect(&twice.label->gameObject());
    // Stretched anchors come with the negative size below: with anchors at a single point it would
    // be a negative width, not an inset.
    amount->SetAnchors({0, 0}, {1, 1});
    amount->SetSizeDelta({-270, -32});
    amount->SetAnchoredPosition({125, 0});
    twice.label->alignment = HorizontalAlign::Left;
    // The advert multiplies every part of the reward, the props of a puzzle too.
    Text* times = nullptr;
    GameObject* badge = kit::Badge(&twice.face->transform(), "", &times);
    // Built from the same constant that Pay receives, so the badge and the payout change together.
    times->SetText(Format(LocalInit::Get("AdvertTimes"), LevelCompleteView::AdvertTimes));
    kit::Place(badge, {1, 1}, {16, 20}, {84, 84});
    view->btnGetDouble = twice.object;
    // Kept for OnShow, which writes the coins the advert pays; they depend on whether a level or a
    // puzzle was won and are not known while the dialog is built.
    view->labelGetDouble = twice.label;
    // The handler holds a bare pointer. The view is a component of the dialog's own root, so it
    // must stay there for as long as the button can be clicked.
    kit::OnClick(twice.button, [view] { view->ClickGetDouble(); });

    kit::ButtonParts once = kit::DialogSecondary(dialog, "ClickGet", "");
    Localise(once.label, "ClaimReward");
    view->btnGet = once.object;
    kit::OnClick(once.button, [view] { view->ClickGet(); });

    return view;
}

LevelFailView* LevelFailView::Build(Transform* canvas)
{
    kit::DialogParts dialog = kit::Dialog("LevelFailView", canvas, "", {CardSize.x, 960});
    Localise(dialog.title, "LevelFailTitle");
    auto* view = dialog.root->AddComponent<LevelFailView>();
    Transform* content = dialog.content;

    Image* mark = kit::Disc("Mark", content, 170, kit::palette::Badge);
    kit::Place(&mark->gameObject(), {0.5f, 1}, {0, -30}, {170, 170});
    Image* cross = kit::IconImage("Icon", &mark->transform(), Icon::Close, 100);
    kit::Place(&cross->gameObject(), {0.5f, 0.5f}, {0, 0}, {100, 100});

    Text* caption = LocalisedLabel("Caption", content, "FailProgress", kit::size::Body, false);
    caption->SetColor(kit::palette::InkSoft);
    kit::Place(&caption->gameObject(), {0.5f, 1}, {0, -225}, {700, 60});

    kit::ProgressParts bar = kit::ProgressBar("slider", content, {660, 76}, kit::palette::Orange);
    kit::Place(bar.object, {0.5f, 1}, {0, -300}, {660, 76});
    // With a maximum of 1 the slider takes a share of the whole: 0.25 is a quarter of the bar.
    bar.slider->SetMaxValue(1);
    view->slider = bar.slider;
    view->progressTxt = bar.text;

    // One holder for both buttons lets the view switch them together. It fills the card, so
    // offsets inside it are measured as if from the card itself. Until it is activated the dialog
    // offers neither replay nor home.
    GameObject* btns = CreateUIObject("btns", dialog.card);
    kit::Fill(btns);
    // Made with the plain button calls, since these take a parent: the buttons have to hang under
    // btns to be hidden with it.
    kit::ButtonParts replay = kit::PrimaryButton("ClickReplay", &btns->transform(), "", {560, 140},
                                                 kit::palette::Green, kit::palette::GreenEdge);
    kit::Place(replay.object, {0.5f, 0}, {0, 190}, {560, 140});
    Localise(replay.label, "Replay");
    LeadWithIcon(replay, Icon::Replay, 80);
    kit::OnClick(replay.button, [view] { view->ClickReplay(); });
    kit::ButtonParts home = kit::SecondaryButton("ClickHome", &btns->transform(), "", {420, 120});
    // Measured from the bottom, this button takes 44 to 164 and the replay button begins at 190,
    // so 26 units separate them. A change to either height or offset has to keep that gap.
    kit::Place(home.object, {0.5f, 0}, {0, 44}, {420, 120});
    Localise(home.label, "BackHome");
    kit::OnClick(home.button, [view] { view->ClickHome(); });
    btns->SetActive(false);
    view->btns = btns;

    return view;
}

LevelReviveView* LevelReviveView::Build(Transform* canvas)
{
    kit::DialogParts dialog = kit::Dialog("LevelReviveView", canvas, "", CardSize);
    Localise(dialog.title, "ReviveTitle");
    auto* view = dialog.root->AddComponent<LevelReviveView>();
    Transform* content = dialog.content;

    // How far the layer got, as a ring round a clock face.
    constexpr float Ring = 240;
    GameObject* dial = CreateUIObject("Dial", content);
    kit::Place(dial, {0.5f, 1}, {0, -10}, {Ring, Ring});
    auto* track = dial->AddComponent<Image>();
    // The track and the fill use the same ring shape and size, so the green part lies exactly on
    // the pale one, which shows through where the fill has not reached.
    track->SetSprite(ShapeSprites::Ring(128, 100));
    track->SetColor({0, 0, 0, 0.12f});
    track->raycastTarget = false;
    GameObject* fillObject = CreateUIObject("progress", &dial->transform());
    kit::Fill(fillObject);
    auto* fill = fillObject->AddComponent<Image>();
    fill->SetSprite(ShapeSprites::Ring(128, 100));
    fill->SetColor(kit::palette::Green);
    // A filled image draws just a part of its sprite, here by angle around the centre: a fill of
    // 0.25 shows a quarter of the ring.
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Radial360;
    fill->raycastTarget = false;
    view->progress = fill;
    Image* play = kit::IconImage("Icon", &dial->transform(), Icon::Advert, 120, kit::palette::Orange);
    kit::Place(&play->gameObject(), {0.5f, 0.5f}, {0, 0}, {120, 120});

    Text* label = kit::Label("progressLabel", content, "", kit::size::Body + 4, true, kit::palette::Ink);
    kit::Place(&label->gameObject(), {0.5f, 1}, {0, -270}, {740, 64});
    view->progressLabel = label;

    Text* tip = LocalisedLabel("Tip", content, "ReviveTip", kit::size::Body - 4, false);
    tip->SetColor(kit::palette::InkSoft);
    // Keeps the tip at its own font size instead of letting it be fitted to the 720 by 110 box, so
    // a longer translation needs a check against that box.
    tip->bestFit = false;
    kit::Place(&tip->gameObject(), {0.5f, 1}, {0, -350}, {720, 110});

    kit::ButtonParts revive = kit::DialogPrimary(dialog, "ClickRevivew", "");
    Localise(revive.label, "ReviveButton");
    // An icon of 84 ends at 128 and the text begins at 158, the same clearance of 30 as on the
    // replay button.
    AdsIcon::Mark(*LeadWithIcon(revive, Icon::Advert, 84));
    kit::OnClick(revive.button, [view] { view->ClickRevivew(); });

    kit::ButtonParts giveUp = kit::DialogSecondary(dialog, "ClickGiveUp", "");
    Localise(giveUp.label, "GiveUp");
    kit::OnClick(giveUp.button, [view] { view->ClickGiveUp(); });

    return view;
}

} // namespace tw
