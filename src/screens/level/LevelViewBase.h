#pragma once

#include "src/shell/ViewBase.h"

#include <string>

namespace tw {

// What the normal and the puzzle level screens share: the progress, the out-of-moves
// countdown and the auto-step countdown.
class LevelViewBase : public ViewBase {
public:
    bool isMoveOutShow = false;
    // The texts the screen shows.
    std::string progressText;
    std::string outmovesText;
    std::string autoProgressText;
    float autoProgressFill = 0;
    bool autoBadgeShown = false;
    bool bottomShown = false;

    virtual void RefreshUI();
    void ShowMoveOut(bool show);
    virtual void OnMapInited() = 0;

protected:
    Routine MoveOutTip();
    Routine StartAutoStep();
};

} // namespace tw
