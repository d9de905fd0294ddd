#pragma once

#include "src/screens/level/LevelViewBase.h"

namespace tw {

class Image;

// The screen around a puzzle level: played group by group, it shows the level as a small pixel
// picture that gains the colours of one more group each time a group is cleared.
class GamePuzzleView : public LevelViewBase {
public:
    static inline GamePuzzleView* instance = nullptr;
    // Picture pixels along each side of a cell.
    static constexpr int PixelsPerCell = 4;

    Image* miniImage = nullptr;

    // Lays the screen out under the UI canvas; the main scene hides it until a puzzle opens.
    static GamePuzzleView* Build(Transform* canvas);

    void Show(int index);
    // False when the puzzle cannot be opened: the player is taken home with a message.
    bool InitMap(int index);
    void OnMapInited() override;
    void DrawMini() override;
    void DrawImage(Image* image);

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace tw
