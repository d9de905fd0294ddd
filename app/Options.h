#pragma once

#include "engine/platform/DateTime.h"
#include "src/kit/GameOptions.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tw {

// Everything the command line of `twistwork` can say.
struct Options {
    bool headless = false;
    int width = 540;
    int height = 960;
    std::filesystem::path dataDir;       // empty: the default data folder
    std::filesystem::path assetsOverlay; // empty: packaged assets only
    std::optional<std::uint32_t> seed;
    std::optional<DateTime> now;
    std::optional<std::string> script; // "-" reads standard input
    std::filesystem::path screenshot;  // empty: none after the run
    std::optional<int> frames;
    std::optional<double> autoplay; // seconds of random play (a soak run)
    GameOptions game;
    // `--tool ttt NAME`: the level authoring tool on the level resource NAME instead of the game.
    std::optional<std::string> tttLevel;
};

struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    Options options;
    // For Error: one line naming the option and what was wrong.
    std::string error;
};

// The arguments after the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The text of --help.
const char* UsageText();

} // namespace tw
