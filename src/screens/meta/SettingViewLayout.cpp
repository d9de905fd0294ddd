/*
 * Builds the settings dialog in code and sizes its card to what is shown. Build creates the rows
 * once, hands the widgets to the view and ties each button to a click method; which rows are
 * visible is left to OnShow. FitCard then adds up the heights of the active rows from the top, so
 * the card ends just under the last one. The positions in Build and the height constants must
 * change together.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/kit/LocalTxt.h"
#include "src/kit/ui/UiKit.h"
#include "src/screens/meta/SettingView.h"

namespace tw {
namespace {

using namespace kit;

// The height is only what the dialog starts with, as FitCard replaces it; the width holds
// throughout.
constexpr Vec2 CardSize{880, 1210};
// From the card's top: the title band and the three switch rows.
constexpr float RowsEnd = 630;
// These heights include the gaps around a row: the home and replay row is 150 high and takes 190.
constexpr float ButtonsHeight = 190;
constexpr float DeveloperHeight = 130;
constexpr float VersionHeight = 110;

// A row of the card: an icon, its caption and a switch button on the right.
Image* SwitchRow(Transform* card, float top, Icon icon, const char* key, const std::string& buttonName,
                 std::function<void()> click)
{
    GameObject* row = CreateUIObject(key, card);
    Place(row, {0.5f, 1}, {0, top}, {CardSize.x - 120, 130});
    Image* back = Panel("Back", &row->transform(), {0, 0, 0, 0.05f}, 32);
    Fill(&back->gameObject());
    // Decoration only: taps are left to the switch button on the right.
    back->raycastTarget = false;
    Image* picture = IconImage("Icon", &row->transform(), icon, 84, palette::Ink);
    Place(&picture->gameObject(), {0, 0.5f}, {30, 0}, {84, 84});
    Text* caption = Label("Label", &row->transform(), key, size::Body + 4, true, palette::Ink, HorizontalAlign::Left);
    Place(&caption->gameObject(), {0, 0.5f}, {140, 0}, {360, 100});
    LocalTxt::Attach(*caption, key);

    GameObject* toggle = CreateUIObject(buttonName, &row->transform());
    // The whole height of the row takes the tap; the switch picture keeps its shape inside.
    Place(toggle, {1, 0.5f}, {-24, 0}, {220, 130});
    auto* image = toggle->AddComponent<Image>();
    image->preserveAspect = true;
    auto* button = toggle->AddComponent<Button>();
    OnClick(button, std::move(click));
    return image;
}

} // namespace

SettingView* SettingView::Build(Transform* canvas)
{
    DialogParts dialog = Dialog("SettingView", canvas, "", CardSize);
    auto* view = ViewBase::Attach<SettingView>(dialog.root);
    LocalTxt::Attach(*dialog.title, "SettingsTitle");
    view->sps = {Icons::Switch(false), Icons::Switch(true)};

    Transform* card = dialog.card;
    // Tops lie 150 apart and rows are 130 high, which leaves gaps of 20; the last row ends at 480
    // + 130 = 610, just above RowsEnd.
    view->btnMusic = SwitchRow(card, -180, Icon::SoundOn, "Sound", "ClickVolume", [view] { view->ClickVolume(); });
    view->btnVibration = SwitchRow(card, -330, Icon::VibrationOn, "Vibration", "ClickVibration",
                                   [view] { view->ClickVibration(); });
    view->btnSymbols = SwitchRow(card, -480, Icon::Star, "Symbols", "ClickSymbols", [view] { view->ClickSymbols(); });

    GameObject* btns = CreateUIObject("btns", card);
    Place(btns, {0.5f, 1}, {0, -RowsEnd - 20}, {CardSize.x - 120, 150});
    view->btns = btns;
    ButtonParts home = PrimaryButton("ClickHome", &btns->transform(), "", {340, 140}, palette::Blue, palette::BlueEdge);
    Place(home.object, {0, 0.5f}, {0, 0}, {340, 140});
    LocalTxt::Attach(*home.label, "BackHome");
    OnClick(home.button, [view] { view->ClickHome(); });
    ButtonParts replay = PrimaryButton("ClickReplay", &btns->transform(), "", {340, 140});
    Place(replay.object, {1, 0.5f}, {0, 0}, {340, 140});
    LocalTxt::Attach(*replay.label, "Replay");
    OnClick(replay.button, [view] { view->ClickReplay(); });

    ButtonParts gm = SecondaryButton("ClickGM", card, "", {320, 120});
    // A starting place only: it shares the spot of the home and replay row until FitCard moves it
    // below.
    Place(gm.object, {0.5f, 1}, {0, -RowsEnd - 20}, {320, 120});
    LocalTxt::Attach(*gm.label, "Developer");
    OnClick(gm.button, [view] { view->ClickGM(); });
    view->gmBtn = gm.object;

    view->versionLabel = Label("versionLabel", card, "", size::Badge, false, palette::InkSoft);
    Place(&view->versionLabel->gameObject(), {0.5f, 0}, {0, 40}, {CardSize.x - 120, 60});

    RoundButtonParts close = DialogClose(dialog, "ClickClose");
    OnClick(close.button, [view] { view->ClickClose(); });
    view->card = dialog.card;
    return view;
}

// In a level with the developer button the height is 630 + 190 + 130 + 40 = 990; outside a level
// without it, 630 + 110 = 740. The 40 is the bottom margin when the version label, which brings
// its own space, is hidden.
void SettingView::FitCard()
{
    if (!card) {
        return;
    }
    float top = RowsEnd;
    if (btns && btns->activeSelf()) {
        top += ButtonsHeight;
    }
    if (gmBtn && gmBtn->activeSelf()) {
        // Placed before its own height is added: 840 below the card's top in a level, 650
        // otherwise.
        kit::Rect(gmBtn)->SetAnchoredPosition({0, -top - 20});
        top += DeveloperHeight;
    }
    if (versionLabel && versionLabel->gameObject().activeSelf()) {
        top += VersionHeight;
    } else {
        top += 40;
    }
    card->SetSizeDelta({CardSize.x, top});
}

} // namespace tw
