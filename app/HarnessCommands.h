#pragma once

#include "app/HarnessScript.h"

#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Harness;

// How a command ended: ok, or the reason it failed.
struct HarnessOutcome {
    bool ok = true;
    std::string message;
};

// One command of the harness's own: its name, how it is written, the check of its words and
// what it does. The parser accepts a line only when the check passes, and the runner runs the
// action on those checked words, so a command is added here alone.
struct HarnessCommand {
    const char* name;
    const char* usage;
    bool (*check)(const std::vector<ScriptWord>& args);
    HarnessOutcome (*action)(Harness& harness, const ScriptCommand& command);
    // Sets up what the game reads when it starts (at the top of a script, before it loads).
    bool beforeStart = false;
};

// The harness's command of that name, or none (a verb the game registered with the Inspector
// may still be one).
const HarnessCommand* FindHarnessCommand(std::string_view name);

} // namespace tw
