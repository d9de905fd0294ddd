/*
 * Build creates a root canvas with the dialog, the wait overlay and the toast template, stores
 * their parts in the Tips fields and leaves all three hidden. Its helpers make the toast and the
 * overlay, and a small component turns the overlay's spinner. When another instance already holds
 * `single`, Build stops early and returns that one.
 */
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/kit/LocalInit.h"
#include "src/kit/Tips.h"
#include "src/kit/ui/UiKit.h"

namespace tw {
namespace {

// Above the screens and their dialogs.
constexpr int TipsSortOrder = 100;

// Turns its object while it is shown; a hidden one costs no frames.
class Spin : public Component {
protected:
    // Each showing starts upright with a new endless tween of one turn per second, in unscaled
    // time so that it turns while the game is paused. OnDisable has to kill it, or every showing
    // would add another.
    void OnEnable() override
    {
        transform().SetLocalEulerAngles({0, 0, 0});
        Tweens::Rotate(transform(), {0, 0, -360}, 1.0f, RotateMode::FullTurn)
            .SetEase(Ease::Linear)
            .SetLoops(-1)
            .SetUnscaled();
    }
    void OnDisable() override { Tweens::Kill(gameObject()); }
};

// A dark pill with the text of `source`; the toast template and every toast are made by it.
GameObject* MakeToast(Transform* parent, const Text* source)
{
    Image* pill = kit::Panel("Tip", parent, {0.08f, 0.1f, 0.14f, 0.86f}, 44);
    GameObject* toast = &pill->gameObject();
    kit::Place(toast, {0.5f, 0.5f}, {0, 260}, {860, 110});
    pill->raycastTarget = false;
    // Neither the pill nor its group catches touches, so the screen below stays usable.
    // Tips::Toast fades the toast through this same group.
    toast->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Text* label = kit::Label("tipTxt", &toast->transform(), source ? source->text() : "", kit::size::Body, true);
    kit::Fill(&label->gameObject(), 20);
    return toast;
}

// Passes the text label back through `label`, which Build binds to waitTxt so that ShowWait can
// rewrite it.
GameObject* MakeWait(Transform* parent, Text*& label)
{
    GameObject* wait = kit::ScreenRoot("Wait", parent);
    wait->AddComponent<Image>()->SetColor({0, 0, 0, 0.45f});
    Image* card = kit::Panel("Card", &wait->transform(), {0.08f, 0.1f, 0.14f, 0.9f}, kit::DialogRadius);
    kit::Place(&card->gameObject(), {0.5f, 0.5f}, {0, 0}, {520, 360});
    Image* spinner = kit::IconImage("Spinner", &card->transform(), Icon::Replay, 120, kit::palette::Gold);
    kit::Place(&spinner->gameObject(), {0.5f, 0.5f}, {0, 60}, {120, 120});
    spinner->gameObject().AddComponent<Spin>();
    label = kit::Label("waitTxt", &card->transform(), "", kit::size::Body, true);
    kit::Place(&label->gameObject(), {0.5f, 0}, {0, 50}, {460, 90});
    return wait;
}

} // namespace

Tips* Tips::Build()
{
    GameObject* root = CreateUIObject("Tips", nullptr);
    root->AddComponent<Canvas>()->SetSortOrder(TipsSortOrder);
    auto* tips = root->AddComponent<Tips>();
    // Awake has run inside AddComponent and tried to claim `single`; if that failed, this copy
    // must not be filled in.
    if (single != tips) {
        return single;
    }
    Transform* canvas = &root->transform();

    kit::DialogParts dialog = kit::Dialog("Dialog", canvas, "", {900, 820});
    tips->dialogObj = dialog.root;
    tips->titleTxt = dialog.title;
    tips->content = kit::Label("content", &dialog.content->gameObject().transform(), "", kit::size::Body, false,
                               kit::palette::Ink);
    kit::Fill(&tips->content->gameObject());
    kit::ButtonParts ok = kit::DialogPrimary(dialog, "OnClickOk", LocalInit::Get("OK"));
    kit::ButtonParts no = kit::DialogSecondary(dialog, "HideDialog", LocalInit::Get("Cancel"));
    tips->btnOk = ok.button;
    tips->btnOkTxt = ok.label;
    tips->btnNo = no.button;
    tips->btnNoTxt = no.label;
    // The lambdas keep a plain pointer; the buttons hang under the same root object as the
    // component.
    kit::OnClick(ok.button, [tips] { tips->OnClickOk(); });
    kit::OnClick(no.button, [tips] { tips->HideDialog(); });
    dialog.root->SetActive(false);

    tips->waitObj = MakeWait(canvas, tips->waitTxt);
    tips->waitObj->SetActive(false);

    tips->tipObj = MakeToast(canvas, nullptr);
    tips->tipTxt = tips->tipObj->GetComponentInChildren<Text>();
    tips->tipObj->SetActive(false);
    // The text is read from tipTxt at each call, not when the template is set, so a toast carries
    // whatever was written there last.
    tips->tipTemplate = [tips](Transform* parent) { return MakeToast(parent, tips->tipTxt); };
    return tips;
}

} // namespace tw
