#pragma once

#include <functional>

namespace tw {

// Plays `frame` until it returns false. On the desktop this is a plain loop that returns at the
// end; in a browser the page calls `frame` once per animation frame and this returns at once,
// leaving the program running.
void RunEveryFrame(std::function<bool()> frame);

} // namespace tw
