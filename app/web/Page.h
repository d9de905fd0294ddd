#pragma once

#include "app/Options.h"

namespace tw {

// Starts the game in a browser page once its stored files are loaded, and returns; the page
// then plays a frame per animation frame. With `--script -` the page drives it instead, a line
// at a time through `twistwork.run(line)`, and the game does not advance between lines.
void RunInPage(const Options& options);

} // namespace tw
