#pragma once

#include "src/kit/ViewBase.h"

namespace tw {

class GameObject;
class Slider;
class Text;
class Transform;

// The loss dialog: counts up to the share of the layer that was solved, then offers a replay
// or the way home. It does not pause play.
class LevelFailView : public ViewBase {
public:
    Slider* slider = nullptr;
    Text* progressTxt = nullptr;
    GameObject* btns = nullptr;

    // Lays the dialog out under the UI canvas; the main scene hides it until it is opened.
    static LevelFailView* Build(Transform* canvas);

    void OnShow() override;
    void ClickReplay();
    void ClickHome();

private:
    void ShowProgress(float value);
};

} // namespace tw
