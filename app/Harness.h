#pragma once

#include "app/HarnessCommands.h"
#include "app/HarnessScript.h"
#include "engine/core/Vector.h"
#include "engine/input/Input.h"

#include <filesystem>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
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

    // Reads, checks and runs one line, and answers it: "ok", "fail: reason", "error: reason" for
    // a line that is not a command, or "" for a blank or comment line.
    std::string RunLine(std::string_view text, int line);

    // Runs one command; false when the script must stop (quit, or the run has ended).
    bool Execute(const ScriptCommand& command);
    void StartGameIfNeeded();

    bool failed() const { return failed_; }
    // The reason the last command failed; empty when it succeeded.
    const std::string& lastFailure() const { return lastFailure_; }

    // What the commands do with the run (see HarnessCommands.cpp).
    HarnessOutcome PlayFrames(int count);
    // Frames until `seconds` of unscaled time have passed.
    HarnessOutcome PlayFor(double seconds);
    // One pointer event at a screen point, as the player's finger or mouse gives it.
    void FeedPointer(PointerEvent::Type type, Vec2 screen);
    // A press and a release, and the two frames that take them in.
    HarnessOutcome Tap(float screenX, float screenY);
    bool Screenshot(const std::filesystem::path& file);
    void Quit() { quit_ = true; }
    // Runs a verb the game registered with the Inspector.
    HarnessOutcome RunRegistered(const ScriptCommand& command);

private:
    HarnessOutcome Perform(const ScriptCommand& command);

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
