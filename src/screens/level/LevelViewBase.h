#pragma once

#include "src/board/BoardHost.h"
#include "src/kit/ViewBase.h"

#include <string>
#include <string_view>
#include <vector>

namespace tw {

class GameObject;
class Image;
class BoardControl;
class Slider;
class Text;
class Transform;

// What the normal and the puzzle level screens share: the title, the progress, the bottom bar
// with the aids, the out-of-moves countdown, the auto-step countdown and the aid reminder. Each
// is the board's screen while a level of its mode is in play.
// Every reference is set by the screen's layout; a screen built without one (a test scene)
// still runs its countdowns.
class LevelViewBase : public ViewBase, public BoardScreen {
public:
    Text* levelTxt = nullptr;
    Text* progressTxt = nullptr;
    Slider* progressSlider = nullptr;
    // Its parent object is the auto-step badge.
    Image* btnAutoProgress = nullptr;
    Text* btnAutoProgressTxt = nullptr;
    GameObject* bottom = nullptr;
    Transform* outmoves = nullptr;
    Text* outmovesTxt = nullptr;
    std::vector<Transform*> propsIcon;
    bool isMoveOutShow = false;
    // The prop counters on the swap and auto-step buttons (each follows the profile itself).
    Text* swapCountTxt = nullptr;
    Text* autoCountTxt = nullptr;

    void RefreshUI() override;
    void ShowMoveOut(bool show) override;

    void ClickSearch();
    void ClickSwap();
    void ClickAuto();
    void ClickPasue();

protected:
    // Clears what a previous level left on the screen and titles it `titleKey` + index.
    void ResetScreen(std::string_view titleKey, int index);
    // Builds level `index` of `mode` on the board. A level missing from this build brings home
    // back with a toast rather than an empty board, and gives false.
    bool OpenLevelOrGoHome(BoardControl& control, Config::GameModel mode, int index);
    // Brings in the kinds of piece of the level in play that the player has not met yet.
    void OfferMechanicCard();
    // The level's countdowns run only while the board is in play and nothing holds it still.
    bool Counting() const;

    Routine MoveOutTip();
    Routine CheckIdleTime();
    Routine StartAutoStep();

private:
    GameObject* AutoBadge() const;
};

} // namespace tw
