#pragma once

#include "engine/gfx/Color.h"
#include "src/kit/NumberedLevelScreen.h"
#include "src/screens/level/LevelViewBase.h"

namespace tw {

class TutorialsGame;

// The screen around a numbered level: title, progress, level timer, aids.
class GameNormalView : public LevelViewBase, public NumberedLevelScreen {
public:
    static inline GameNormalView* instance = nullptr;
    Text* timeoutTxt = nullptr;
    // "Layer 2/4": which of the level's layers is in play.
    Text* layerCounter = nullptr;
    TutorialsGame* tutorialsGame = nullptr;

    // Lays the screen out under the UI canvas; the main scene hides it until a level opens.
    static GameNormalView* Build(Transform* canvas);

    void Show(int index) override;
    // False when the level cannot be opened: the player is taken home with a message.
    bool InitMap(int index);
    void RefreshUI() override;
    void OnMapInited() override;
    void StartTimer() override;
    void ShowTutorials(int step) override;

    // The last seconds of the level timer: the clock turns red and beats once a second.
    static constexpr int HurryFrom = 10;
    static constexpr Color HurryColor{1.0f, 0.36f, 0.32f, 1};

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The tutorial's guide, handed this screen's board.
    TutorialsGame* Guide();
    Routine TimeOut();
    void ShowHurry(bool hurry, bool beat);
};

} // namespace tw
