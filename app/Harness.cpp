/*
 * Runs script commands against the live game. Parsed lists, single lines and streams all pass
 * through Execute, which loads the game if the command needs it, performs the command and records
 * its outcome. Commands move the game on through PlayFrames, which calls the host's frame
 * function. A failure marks the exit status but lets the script continue, whereas quitting or the
 * end of the run stops it.
 */
#include "app/Harness.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Inspector.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace tw {

Harness::Harness(HarnessHost host, std::string scriptName) : host_(std::move(host)), scriptName_(std::move(scriptName)) {}

void Harness::StartGameIfNeeded()
{
    if (!started_) {
        // Set before the call, so the host is asked to load the game at most once even if loading
        // leads back here.
        started_ = true;
        if (host_.startGame) {
            host_.startGame();
        }
    }
}

HarnessOutcome Harness::PlayFrames(int count)
{
    // A count of zero or less plays nothing and succeeds.
    for (int i = 0; i < count; ++i) {
        if (!host_.frame()) {
            ended_ = true;
            return {false, "the run ended (frame limit reached or window closed) before the script did"};
        }
    }
    return {};
}

HarnessOutcome Harness::PlayFor(double seconds)
{
    // The small allowance absorbs rounding in the summed frame times; without it a sum just short
    // of the target would cost one more frame. Zero seconds plays no frame.
    const double until = Time::unscaledTimeExact + seconds - 1e-9;
    while (Time::unscaledTimeExact < until) {
        if (HarnessOutcome played = PlayFrames(1); !played.ok) {
            return played;
        }
    }
    return {};
}

void Harness::FeedPointer(PointerEvent::Type type, Vec2 screen) { Input::Feed({type, screen, true}); }

bool Harness::Screenshot(const std::filesystem::path& file) { return host_.screenshot && host_.screenshot(file); }

HarnessOutcome Harness::Tap(float screenX, float screenY)
{
    FeedPointer(PointerEvent::Type::Down, {screenX, screenY});
    FeedPointer(PointerEvent::Type::Up, {screenX, screenY});
    return PlayFrames(2);
}

HarnessOutcome Harness::Perform(const ScriptCommand& c)
{
    // A command without a table entry is not one of the harness's own, so its verb is looked up in
    // the Inspector.
    return c.command ? c.command->action(*this, c) : RunRegistered(c);
}

HarnessOutcome Harness::RunRegistered(const ScriptCommand& c)
{
    auto reply = Inspector::Run(c.verb, c.ArgTexts());
    if (!reply) {
        return {false, "unknown command '" + c.verb + "'"};
    }
    if (!reply->ok) {
        return {false, c.verb + ": " + (reply->message.empty() ? "failed" : reply->message)};
    }
    // The registered command says in its reply how many frames must pass before the script goes
    // on.
    return PlayFrames(reply->frames);
}

bool Harness::Execute(const ScriptCommand& command)
{
    // Commands that prepare the game's start rather than play it leave it unloaded.
    if (!command.command || !command.command->beforeStart) {
        StartGameIfNeeded();
    }
    HarnessOutcome outcome = Perform(command);
    // The reason belongs to the latest command alone, while `failed_` stays set for the exit
    // status of the whole script.
    lastFailure_.clear();
    if (!outcome.ok) {
        failed_ = true;
        lastFailure_ = outcome.message;
        Log::Error(scriptName_ + ":" + std::to_string(command.line) + ": " + outcome.message);
    }
    return !quit_ && !ended_;
}

int Harness::Run(const std::vector<ScriptCommand>& commands)
{
    for (const auto& command : commands) {
        if (!Execute(command)) {
            break;
        }
    }
    return failed_ ? 1 : 0;
}

std::string Harness::RunLine(std::string_view text, int line)
{
    if (quit_ || ended_) {
        return "fail: the script has ended";
    }
    ScriptLine parsed = ParseScriptLine(text, line);
    if (!parsed.error.empty()) {
        std::string message = scriptName_ + ":" + std::to_string(line) + ": " + parsed.error;
        Log::Error(message);
        return "error: " + message;
    }
    // No error and no command means a blank or comment line, which gets an empty answer.
    if (!parsed.command) {
        return {};
    }
    Execute(*parsed.command);
    return lastFailure_.empty() ? "ok" : "fail: " + lastFailure_;
}

int Harness::RunStream(std::istream& in, std::ostream& replies)
{
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::string reply = RunLine(text, line);
        if (reply.empty()) {
            continue;
        }
        // The flush matters: a program driving the game through a pipe may wait for this reply
        // before it sends its next line.
        replies << reply << std::endl;
        if (reply.starts_with("error: ")) {
            return 2;
        }
        if (quit_ || ended_) {
            break;
        }
    }
    return failed_ ? 1 : 0;
}

int RunScriptSource(const std::string& source, const HarnessHost& host)
{
    if (source == "-") {
        Harness harness(host, "-");
        int status = harness.RunStream(std::cin, std::cout);
        // A script made up of preference and clock commands never loads the game, so it is loaded
        // here. After a bad line the game is left as it is.
        if (status != 2) {
            harness.StartGameIfNeeded();
        }
        return status;
    }
    std::error_code ec;
    std::ifstream file(source);
    // On some platforms a directory opens as a stream without an error, so it is ruled out
    // separately.
    if (!file || std::filesystem::is_directory(source, ec)) {
        Log::Error(source + ": cannot read the script");
        return 2;
    }
    // The whole file is parsed before anything runs, so a bad last line means that no command is
    // performed. A stream, by contrast, has already run the lines before the bad one.
    Script script = ParseScript(file, source);
    if (!script.error.empty()) {
        Log::Error(script.error);
        return 2;
    }
    Harness harness(host, source);
    int status = harness.Run(script.commands);
    harness.StartGameIfNeeded();
    return status;
}

} // namespace tw
