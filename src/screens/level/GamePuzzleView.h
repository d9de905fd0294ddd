#pragma once

#include "src/screens/level/LevelViewBase.h"

namespace tw {

// The screen around a puzzle level: played group by group, revealing a pixel picture.
class GamePuzzleView : public LevelViewBase {
public:
    static inline GamePuzzleView* instance = nullptr;

    void Show(int index);
    void OnMapInited() override {}

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace tw
