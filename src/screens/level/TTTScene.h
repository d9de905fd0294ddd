#pragma once

#include "src/screens/level/TTT.h"

#include <filesystem>
#include <string>

namespace tw {

// What `twistwork --tool ttt NAME` runs.
struct TttOptions {
    // The level resource, e.g. "maps/normal_3".
    std::string level;
    // Save writes under its "Resources" folder.
    std::filesystem::path dataFolder;
    TTT::Checker checker;
};

// Registers the authoring tool as the only scene (build index 0), and its QA dump section
// "ttt", in place of the game's scenes.
void RegisterTttScene(TttOptions options);

} // namespace tw
