#pragma once

#include "src/kit/ViewBase.h"

namespace tw {

class Image;
class Text;
class Transform;

// The second-chance offer when time or moves run out: a rewarded video opens a spare hole and
// restarts the clock. Play stays paused while it is up.
class LevelReviveView : public ViewBase {
public:
    Text* progressLabel = nullptr;
    Image* progress = nullptr;

    // Lays the dialog out under the UI canvas; the main scene hides it until it is opened.
    static LevelReviveView* Build(Transform* canvas);

    void OnShow() override;
    void ClickRevivew();
    void ClickGiveUp();
    void Close();
};

} // namespace tw
