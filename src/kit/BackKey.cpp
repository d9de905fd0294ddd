/*
 * Turns a back press into a click on a button found by name. Update walks the active children of
 * the canvases from the top down, and the first usable close button, or else the first child with
 * a ViewBase, ends the walk, so one press has at most one effect.
 */
#include "src/kit/BackKey.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "src/kit/ViewBase.h"

#include <array>
#include <string_view>
#include <vector>

namespace tw {
namespace {

// The names the screens give their way out, and the level's pause button.
constexpr std::array<std::string_view, 3> CloseNames = {"ClickClose", "Close", "AdClose"};
constexpr std::string_view PauseName = "ClickPasue";

Button* ShownButton(const GameObject& under, std::string_view name)
{
    if (!under.activeInHierarchy()) {
        return nullptr;
    }
    if (under.name() == name) {
        // A matching button that is disabled or not interactable does not end the search; its
        // children and siblings are still tried.
        if (auto* button = under.GetComponent<Button>(); button && button->enabled() && button->IsInteractable()) {
            return button;
        }
    }
    for (const auto& child : under.children()) {
        if (Button* found = ShownButton(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Shown screens, the topmost first.
std::vector<GameObject*> ScreensFromTop()
{
    std::vector<GameObject*> screens;
    for (Canvas* canvas : Canvas::All()) {
        for (const auto& child : canvas->gameObject().children()) {
            if (child->activeSelf()) {
                // Inserting at the front reverses the order of the canvases and their children:
                // siblings A, B come out as B, A, the later one first.
                screens.insert(screens.begin(), child.get());
            }
        }
    }
    return screens;
}

} // namespace

void BackKey::Update()
{
    if (!Input::GetBackDown()) {
        return;
    }
    for (GameObject* screen : ScreensFromTop()) {
        for (std::string_view name : CloseNames) {
            if (Button* close = ShownButton(*screen, name)) {
                Log::Info("Back key: " + screen->name() + " closed");
                close->onClick.Invoke();
                return;
            }
        }
        // Overlays that are no screen (a toast, a hint) let the key through to the screen below.
        if (!screen->GetComponent<ViewBase>()) {
            continue;
        }
        if (Button* pause = ShownButton(*screen, PauseName)) {
            Log::Info("Back key: level paused");
            pause->onClick.Invoke();
        }
        // Stops even when no pause button was found; going on would let the key act on a screen
        // beneath this one.
        return;
    }
}

} // namespace tw
