/*
 * Toasts, the wait overlay and the dialog are shown by filling in and activating objects that the
 * fields point to. ShowTip logs and records a message even when no instance exists, then hands it
 * to Toast, which makes a copy from the template and starts Expire to destroy it. The dialog holds
 * one callback at a time, run and cleared by OnClickOk.
 */
#include "src/kit/Tips.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace tw {
namespace {

std::vector<std::string>& History()
{
    static std::vector<std::string> history;
    return history;
}

// How far each further toast sits under the one before, so that all of them can be read.
constexpr float ToastStep = 120;

} // namespace

void Tips::Awake()
{
    if (ClaimInstance(single, *this)) {
        GameObject::DontDestroyOnLoad(&gameObject());
    }
}

void Tips::OnDestroy() { ReleaseInstance(single, *this); }

void Tips::ShowTip(std::string_view mes)
{
    Log::Info("toast: " + std::string(mes));
    auto& history = History();
    history.emplace_back(mes);
    // Each call adds one entry, so removing one is enough: the 21st message drops the oldest.
    if (history.size() > 20) {
        history.erase(history.begin());
    }
    if (single) {
        single->Toast(mes);
    }
}

const std::vector<std::string>& Tips::Shown() { return History(); }

std::vector<std::string> Tips::OnScreen()
{
    std::vector<std::string> out;
    if (!single) {
        return out;
    }
    for (const auto& toast : single->toasts_) {
        // A toast may have been destroyed, or be waiting for destruction, while its entry stays
        // until the next Toast call.
        if (toast && !toast->IsDestroying()) {
            if (auto* label = toast->GetComponentInChildren<Text>()) {
                out.push_back(label->text());
            }
        }
    }
    return out;
}

void Tips::Toast(std::string_view mes)
{
    if (!tipObj || !tipTxt || !tipTemplate) {
        return;
    }
    // Pruned before the list's size is used for placing: with two toasts still up, the new one
    // sits 2 * 120 = 240 below the template.
    std::erase_if(toasts_, [](const WeakRef<GameObject>& t) { return !t || t->IsDestroying(); });
    // Must come before Instantiate, because the template reads this label's text when it builds
    // the copy.
    tipTxt->SetText(std::string(mes));
    GameObject* clone = GameObject::Instantiate(tipTemplate, tipObj->transform().parent());
    if (!clone) {
        return;
    }
    clone->SetActive(true);
    auto& place = clone->transform();
    place.SetLocalPosition(tipObj->transform().localPosition() -
                           Vec3{0, ToastStep * static_cast<float>(toasts_.size()), 0});
    place.SetLocalScale({0.6f, 0.6f, 1});
    Tweens::Scale(place, 1, 0.25f).SetEase(Ease::OutBack).SetUnscaled();
    if (auto* group = clone->GetComponent<CanvasGroup>()) {
        // The fade starts at 2.7 s and ends at 3 s, just as Expire destroys the toast.
        Tweens::Fade(*group, 0, 0.3f).SetDelay(TipSeconds - 0.3f).SetUnscaled();
    }
    toasts_.emplace_back(clone);
    StartRoutine(Expire(WeakRef<GameObject>(clone)));
}

Routine Tips::Expire(WeakRef<GameObject> toast)
{
    co_await WaitForSecondsRealtime{TipSeconds};
    // The toast may have gone during the wait, hence the weak reference.
    if (toast) {
        GameObject::Destroy(toast.Get());
    }
}

void Tips::ShowWait(bool show, std::string_view mes)
{
    if (waitTxt) {
        waitTxt->SetText(std::string(mes));
    }
    if (waitObj) {
        waitObj->SetActive(show);
    }
}

void Tips::ShowDialog(std::string_view mes, std::function<void()> callBack, std::string_view title,
                      std::string_view okTxt, std::string_view noTxt, bool showNo)
{
    if (titleTxt) titleTxt->SetText(std::string(title));
    if (content) content->SetText(std::string(mes));
    if (btnOkTxt) btnOkTxt->SetText(std::string(okTxt));
    if (btnNoTxt) btnNoTxt->SetText(std::string(noTxt));
    if (btnNo) btnNo->gameObject().SetActive(showNo);
    action = std::move(callBack);
    if (dialogObj) dialogObj->SetActive(true);
}

void Tips::OnClickOk()
{
    HideDialog();
    if (action) {
        // The callback is moved out and the dialog hidden before it runs, so a callback that calls
        // ShowDialog keeps its new dialog and new action.
        auto run = std::move(action);
        action = nullptr;
        run();
    }
}

void Tips::HideDialog()
{
    if (dialogObj) {
        dialogObj->SetActive(false);
    }
}

} // namespace tw
