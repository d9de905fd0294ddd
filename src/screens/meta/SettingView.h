#pragma once

#include "engine/gfx/Texture.h"
#include "src/kit/ViewBase.h"

#include <array>
#include <memory>

namespace tw {

class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;

// Sound, vibration and colour-symbol switches; while a level is in play also the way home and a replay.
// Open, it pauses the board; closing it always resumes the board.
class SettingView : public ViewBase {
public:
    static inline SettingView* instance = nullptr;

    // The switch looks: 0 off, 1 on.
    std::array<std::shared_ptr<Sprite>, 2> sps;
    Image* btnMusic = nullptr;
    Image* btnVibration = nullptr;
    Image* btnSymbols = nullptr;
    GameObject* btns = nullptr;
    Text* versionLabel = nullptr;
    GameObject* gmBtn = nullptr;
    // The card, sized to the rows shown.
    RectTransform* card = nullptr;

    static SettingView* Build(Transform* canvas);

    void OnShow() override;
    void RefreshUI();
    void ClickVolume();
    void ClickVibration();
    void ClickSymbols();
    void ClickClose();
    void ClickHome();
    void ClickReplay();
    void ClickGM();
    void Close();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Stacks the rows shown under the switches and fits the card around them.
    void FitCard();
};

} // namespace tw
