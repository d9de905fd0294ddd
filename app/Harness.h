#pragma once

#include "app/HarnessScript.h"

#include <filesystem>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace tw {

// What the harness needs from the program running it.
struct HarnessHost {
    // Plays one frame; false once the run is over (frame limit reached, window closed).
    std::function<bool()> frame;
    std::function<bool(const std::filesystem::path&)> screenshot;
    // Loads the game; called once, before the first command that needs it. Preferences and
    // clock commands at the top of a script run before it.
    std::function<void()> startGame;
};

// Runs QA scripts against the live game. Script coordinates are canvas units (1080 x 1920,
// origin top-left); pointer commands play the frames that take their events in (a tap two).
// A failed command or expectation is logged as "script:line: reason" and the script goes on;
// quit, or the run ending, stops it.
class Harness {
public:
    Harness(HarnessHost host, std::string scriptName);

    // Exit status: 0 when every command succeeded, 1 otherwise.
    int Run(const std::vector<ScriptCommand>& commands);
    // Reads, checks and runs one line at a time, as lines arrive, answering each command on
    // `replies` with "ok" or "fail: reason" once its effects (dump files too) are complete.
    // Exit status 0 or 1 as Run, 2 at the first line that is not a command.
    int RunStream(std::istream& in, std::ostream& replies);

    // Runs one command; false when the script must stop (quit, or the run has ended).
    bool Execute(const ScriptCommand& command);
    void StartGameIfNeeded();

    bool failed() const { return failed_; }
    // The reason the last command failed; empty when it succeeded.
    const std::string& lastFailure() const { return lastFailure_; }

private:
    struct Outcome {
        bool ok = true;
        std::string message;
    };

    Outcome Perform(const ScriptCommand& command);
    Outcome PlayFrames(int count);
    // Frames until `seconds` of unscaled time have passed.
    Outcome PlayFor(double seconds);
    Outcome Tap(float screenX, float screenY);

    HarnessHost host_;
    std::string scriptName_;
    bool started_ = false;
    bool ended_ = false;
    bool quit_ = false;
    bool failed_ = false;
    std::string lastFailure_;
};

// Reads and runs the script at `source` ("-": standard input, line by line) and returns the
// exit status: 0, 1, or 2 when the script cannot be read or has a bad line.
int RunScriptSource(const std::string& source, const HarnessHost& host);

} // namespace tw
