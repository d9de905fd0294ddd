#include "app/Harness.h"

#include "app/HarnessDump.h"
#include "app/HarnessExpect.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Inspector.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIQuery.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace tw {
namespace {

// Script points are canvas units from the top-left; the screen is pixels from the top-left.
Vec2 CanvasPointToScreen(const ScriptCommand& c)
{
    float x = static_cast<float>(*ScriptNumber(c.args[0].text));
    float y = static_cast<float>(*ScriptNumber(c.args[1].text));
    return Canvas::CanvasToScreen({x, Canvas::ReferenceHeight - y});
}

void FeedPointer(PointerEvent::Type type, Vec2 screen) { Input::Feed({type, screen, true}); }

// Commands that prepare the game's start rather than play it.
bool RunsBeforeStart(const std::string& verb) { return verb == "prefs" || verb == "clock"; }

} // namespace

Harness::Harness(HarnessHost host, std::string scriptName) : host_(std::move(host)), scriptName_(std::move(scriptName)) {}

void Harness::StartGameIfNeeded()
{
    if (!started_) {
        started_ = true;
        if (host_.startGame) {
            host_.startGame();
        }
    }
}

Harness::Outcome Harness::PlayFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        if (!host_.frame()) {
            ended_ = true;
            return {false, "the run ended (frame limit reached or window closed) before the script did"};
        }
    }
    return {};
}

Harness::Outcome Harness::PlayFor(double seconds)
{
    const double until = Time::unscaledTimeExact + seconds - 1e-9;
    while (Time::unscaledTimeExact < until) {
        if (Outcome played = PlayFrames(1); !played.ok) {
            return played;
        }
    }
    return {};
}

Harness::Outcome Harness::Tap(float screenX, float screenY)
{
    FeedPointer(PointerEvent::Type::Down, {screenX, screenY});
    FeedPointer(PointerEvent::Type::Up, {screenX, screenY});
    return PlayFrames(2);
}

Harness::Outcome Harness::Perform(const ScriptCommand& c)
{
    const std::string& v = c.verb;
    auto word = [&](std::size_t i) -> const std::string& { return c.args[i].text; };
    if (v == "wait") {
        // Whole fixed frames of time, as the engine counts waits. A window that has nothing to
        // draw plays longer frames, so frames are played until that much time has passed.
        int frames = static_cast<int>(*ScriptNumber(word(0)) / Engine::FixedStep + 0.5);
        return PlayFor(frames * Engine::FixedStep);
    }
    if (v == "frames") {
        return PlayFrames(*ScriptInteger(word(0)));
    }
    if (v == "tap") {
        Vec2 p = CanvasPointToScreen(c);
        return Tap(p.x, p.y);
    }
    if (v == "press" || v == "move" || v == "release") {
        auto type = v == "press" ? PointerEvent::Type::Down : v == "move" ? PointerEvent::Type::Move : PointerEvent::Type::Up;
        FeedPointer(type, CanvasPointToScreen(c));
        return PlayFrames(1);
    }
    if (v == "click") {
        RectTransform* element = UIQuery::FindShown(word(0));
        if (!element) {
            return {false, "click: no active, visible element named " + word(0)};
        }
        Vec2 centre = UIQuery::ScreenCenter(*element);
        return Tap(centre.x, centre.y);
    }
    if (v == "screenshot") {
        if (!host_.screenshot || !host_.screenshot(word(0))) {
            return {false, "screenshot: could not write " + word(0)};
        }
        return {};
    }
    if (v == "dump") {
        std::string error;
        if (!WriteFileAtomically(word(0), BuildDump().dump(2, ' ', false, json::Value::error_handler_t::replace) + "\n",
                                 &error)) {
            return {false, "dump: " + error};
        }
        return {};
    }
    if (v == "expect") {
        std::string failure = CheckExpectation(BuildDump(), word(0), word(1), ExpectedValue(c.args[2]));
        return {failure.empty(), "expect " + failure};
    }
    if (v == "clock") {
        if (word(0) == "set") {
            Clock::Set(*ParseIsoDateTime(word(1)));
        } else {
            // The system clock cannot be moved: from here on the clock runs from its reading.
            if (!Clock::IsSet()) {
                Clock::Set(Clock::Now());
            }
            Clock::Advance(*ScriptNumber(std::string_view(word(0)).substr(1)));
        }
        return {};
    }
    if (v == "quit") {
        quit_ = true;
        return {};
    }
    if (v == "prefs") {
        Prefs& prefs = Prefs::Instance();
        if (word(0) == "delete") {
            prefs.DeleteKey(word(1));
        } else if (word(2) == "int") {
            prefs.SetInt(word(1), static_cast<std::int32_t>(*ScriptNumber(word(3))));
        } else {
            prefs.SetString(word(1), word(3));
        }
        return {};
    }
    // "ads" and every verb the game registered.
    auto reply = Inspector::Run(v, c.ArgTexts());
    if (!reply) {
        return {false, v == "ads" ? "ads: nothing in this build takes an ads mode" : "unknown command '" + v + "'"};
    }
    if (!reply->ok) {
        return {false, v + ": " + (reply->message.empty() ? "failed" : reply->message)};
    }
    return PlayFrames(reply->frames);
}

bool Harness::Execute(const ScriptCommand& command)
{
    if (!RunsBeforeStart(command.verb)) {
        StartGameIfNeeded();
    }
    Outcome outcome = Perform(command);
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

int Harness::RunStream(std::istream& in, std::ostream& replies)
{
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        ScriptLine parsed = ParseScriptLine(text, line);
        if (!parsed.error.empty()) {
            std::string message = scriptName_ + ":" + std::to_string(line) + ": " + parsed.error;
            Log::Error(message);
            replies << "error: " << message << std::endl;
            return 2;
        }
        if (!parsed.command) {
            continue;
        }
        bool more = Execute(*parsed.command);
        replies << (lastFailure_.empty() ? "ok" : "fail: " + lastFailure_) << std::endl;
        if (!more) {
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
        if (status != 2) {
            harness.StartGameIfNeeded();
        }
        return status;
    }
    std::error_code ec;
    std::ifstream file(source);
    if (!file || std::filesystem::is_directory(source, ec)) {
        Log::Error(source + ": cannot read the script");
        return 2;
    }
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
