#pragma once

#include "engine/core/Component.h"

namespace tw {

class Slider;

// The loading scene's controller: fills the bar, marks the run as started and opens the main
// scene loadingTime seconds after the screen first shows. Nothing is loaded meanwhile; the bar
// is a fixed wait.
class StartGame : public Component {
public:
    // Set once the loading scene has run; the main scene refuses to open before.
    static inline bool inited = false;
    static constexpr float Step = 0.02f;
    // The full bar stays this long before the main scene opens.
    static constexpr float Hold = 0.1f;

    Slider* slider = nullptr;
    float loadingTime = 8;

    // The loading scene: background, title, the bar and this controller.
    static StartGame* Build(float loadingTime);

protected:
    void Start() override;

private:
    Routine ShowLoading();
};

} // namespace tw
