#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Button;
class Text;
class Transform;

// Toasts, the wait overlay and the confirmation dialog, over every screen. One instance
// serves the whole run; it survives scene loads.
class Tips : public Component {
public:
    static inline Tips* single = nullptr;
    // How long a toast stays, in real seconds (a paused game still clears its toasts).
    static constexpr float TipSeconds = 3;

    GameObject* dialogObj = nullptr;
    Text* titleTxt = nullptr;
    Text* content = nullptr;
    Text* btnOkTxt = nullptr;
    Text* btnNoTxt = nullptr;
    Button* btnOk = nullptr;
    Button* btnNo = nullptr;
    // The toast's look, kept inactive; each toast is made from tipTemplate and carries the
    // text last written into tipTxt.
    GameObject* tipObj = nullptr;
    Text* tipTxt = nullptr;
    GameObject::Template tipTemplate;
    GameObject* waitObj = nullptr;
    Text* waitTxt = nullptr;
    std::function<void()> action;

    // Builds the service's own canvas as a root object; a second copy removes itself.
    static Tips* Build();

    // A toast of `mes`; several may be up at once, each for TipSeconds.
    static void ShowTip(std::string_view mes);
    // The toasts asked for so far, oldest first (the last 20).
    static const std::vector<std::string>& Shown();
    // The texts of the toasts on screen now, oldest first.
    static std::vector<std::string> OnScreen();

    void ShowWait(bool show, std::string_view mes);
    void ShowDialog(std::string_view mes, std::function<void()> callBack, std::string_view title,
                    std::string_view okTxt, std::string_view noTxt, bool showNo);
    void OnClickOk();
    void HideDialog();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Toast(std::string_view mes);
    Routine Expire(WeakRef<GameObject> toast);

    std::vector<WeakRef<GameObject>> toasts_;
};

} // namespace tw
