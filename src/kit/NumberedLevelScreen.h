#pragma once

namespace tw {

// What the home screen asks of the screen of the numbered levels. The level screens stand
// above the meta screens (they open the shop and show the counters), so home reaches that
// one through this instead of its class.
class NumberedLevelScreen {
public:
    // Opens level `index` on the screen, which is already active.
    virtual void Show(int index) = 0;

protected:
    ~NumberedLevelScreen() = default;
};

} // namespace tw
