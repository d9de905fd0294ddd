#pragma once

#include "src/profile/Catalogues.h"
#include "src/profile/Tunables.h"

namespace tw {

// The main scene's authored data: tunables and the two catalogues, read at start-up from
// "config/tunables", "config/skins" and "config/tasks".
struct GameConfig {
    Tunables tunables;
    ISkin iskin;
    ITask itask;

    // A missing or malformed file is a log line and the code defaults for that part.
    static GameConfig Load();
};

} // namespace tw
