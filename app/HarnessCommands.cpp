/*
 * Holds the table of the harness's own commands, pairing a check of the words with an action that
 * carries the command out. The actions read arguments and dereference parsed numbers without
 * testing them, relying on the check having accepted the same words, so the two must change
 * together. Pointer and back commands feed input and then play frames to have it taken in. Dump
 * and expect read the state as it stands, and clock and prefs can run before the game is loaded.
 */
#include "app/HarnessCommands.h"

#include "app/Harness.h"
#include "app/HarnessDump.h"
#include "app/HarnessExpect.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Inspector.h"
#include "engine/platform/Json.h"
#include "engine/platform/Prefs.h"
#include "engine/services/LocalAdsSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIQuery.h"

#include <cmath>

namespace tw {
namespace {

using Args = std::vector<ScriptWord>;

// --- checks -----------------------------------------------------------------------------

bool IsPointer(const std::string& text)
{
    // The constructor throws on malformed text, such as "screens/0" without its leading slash.
    // Catching that here turns it into a bad script line instead of an exception when the
    // expectation is checked.
    try {
        json::Value::json_pointer pointer(text);
        return true;
    } catch (const json::Value::exception&) {
        return false;
    }
}

bool IsExpectOperator(std::string_view op)
{
    // Keep this list in step with CheckExpectation: an operator added here alone would end up in
    // its ordering branch and be treated as ">=".
    for (const char* known : {"==", "!=", "<", "<=", ">", ">=", "contains"}) {
        if (op == known) {
            return true;
        }
    }
    return false;
}

bool Numbers(const Args& a, std::size_t count)
{
    if (a.size() != count) {
        return false;
    }
    for (const auto& w : a) {
        if (!ScriptNumber(w.text)) {
            return false;
        }
    }
    return true;
}

bool Point(const Args& a) { return Numbers(a, 2); }

// A quoted empty word is refused, so names and file paths have at least one character.
bool OneWord(const Args& a) { return a.size() == 1 && !a[0].text.empty(); }

bool IsPrefsCommand(const Args& a)
{
    if (a.size() == 2 && a[0].text == "delete") {
        return true;
    }
    if (a.size() != 4 || a[0].text != "set") {
        return false;
    }
    if (a[2].text == "text") {
        return true;
    }
    if (a[2].text != "int") {
        return false;
    }
    auto value = ScriptNumber(a[3].text);
    // Tested as a double so that the cast to 32 bits in SetPrefs is exact: 3.5 fails the floor
    // test and 2147483648 the range test.
    return value && *value == std::floor(*value) && *value >= -2147483648.0 && *value <= 2147483647.0;
}

bool IsClockCommand(const Args& a)
{
    if (a.size() == 1 && a[0].text.starts_with('+')) {
        // The plus sign marks a relative step and is cut off before parsing, as SetClock does too.
        // A second sign does not get through: "+-5" is refused.
        auto seconds = ScriptNumber(std::string_view(a[0].text).substr(1));
        return seconds && *seconds >= 0;
    }
    return a.size() == 2 && a[0].text == "set" && ParseIsoDateTime(a[1].text).has_value();
}

// --- actions ----------------------------------------------------------------------------

const std::string& Word(const ScriptCommand& c, std::size_t i) { return c.args[i].text; }

// Script points are canvas units from the top-left; the screen is pixels from the top-left.
Vec2 CanvasPointToScreen(const ScriptCommand& c)
{
    float x = static_cast<float>(*ScriptNumber(Word(c, 0)));
    float y = static_cast<float>(*ScriptNumber(Word(c, 1)));
    // Canvas y grows upwards while script y grows downwards, so y is flipped by the canvas height:
    // on a canvas 1920 high, script y 100 becomes 1820.
    return Canvas::CanvasToScreen({x, Canvas::Size().y - y});
}

// One event and one frame, so a press, its moves and its release reach the game in separate
// frames.
HarnessOutcome Pointer(Harness& h, PointerEvent::Type type, const ScriptCommand& c)
{
    h.FeedPointer(type, CanvasPointToScreen(c));
    return h.PlayFrames(1);
}

// The time is rounded to the nearest whole step. If the step were 0.02 s, "wait 0.045" would give
// 2.25 + 0.5 = 2.75, cut to 2 steps or 0.04 s; a wait under half a step plays no frame.
HarnessOutcome Wait(Harness& h, const ScriptCommand& c)
{
    // Whole fixed frames of time, as the engine counts waits. A window that has nothing to
    // draw plays longer frames, so frames are played until that much time has passed.
    int frames = static_cast<int>(*ScriptNumber(Word(c, 0)) / Engine::FixedStep + 0.5);
    return h.PlayFor(frames * Engine::FixedStep);
}

HarnessOutcome Tap(Harness& h, const ScriptCommand& c)
{
    Vec2 p = CanvasPointToScreen(c);
    return h.Tap(p.x, p.y);
}

HarnessOutcome Click(Harness& h, const ScriptCommand& c)
{
    // The element is looked up once, at this moment. A script must wait for a screen to appear
    // before clicking on it, because nothing here retries.
    RectTransform* element = UIQuery::FindShown(Word(c, 0));
    if (!element) {
        return {false, "click: no active, visible element named " + Word(c, 0)};
    }
    // The click is an ordinary tap at the element's centre, so it takes the same input path as a
    // player's finger.
    Vec2 centre = UIQuery::ScreenCenter(*element);
    return h.Tap(centre.x, centre.y);
}

HarnessOutcome Dump(Harness&, const ScriptCommand& c)
{
    std::string error;
    // Text that is not valid UTF-8 is written with replacement characters; the default handler
    // would throw and lose the whole dump.
    if (!WriteFileAtomically(Word(c, 0), BuildDump().dump(2, ' ', false, json::Value::error_handler_t::replace) + "\n",
                             &error)) {
        return {false, "dump: " + error};
    }
    return {};
}

HarnessOutcome Expect(Harness&, const ScriptCommand& c)
{
    std::string failure = CheckExpectation(BuildDump(), Word(c, 0), Word(c, 1), ExpectedValue(c.args[2]));
    // The message is built even on success, when `failure` is empty; Execute reads it only for a
    // failed outcome.
    return {failure.empty(), "expect " + failure};
}

HarnessOutcome SetClock(Harness&, const ScriptCommand& c)
{
    if (Word(c, 0) == "set") {
        Clock::Set(*ParseIsoDateTime(Word(c, 1)));
    } else {
        // The system clock cannot be moved: from here on the clock runs from its reading.
        if (!Clock::IsSet()) {
            Clock::Set(Clock::Now());
        }
        // Relative steps add up: "clock +3600" twice moves the clock two hours.
        Clock::Advance(*ScriptNumber(std::string_view(Word(c, 0)).substr(1)));
    }
    return {};
}

HarnessOutcome SetPrefs(Harness&, const ScriptCommand& c)
{
    Prefs& prefs = Prefs::Instance();
    if (Word(c, 0) == "delete") {
        prefs.DeleteKey(Word(c, 1));
    } else if (Word(c, 2) == "int") {
        // IsPrefsCommand has already established that the value is whole and within the 32-bit
        // range.
        prefs.SetInt(Word(c, 1), static_cast<std::int32_t>(*ScriptNumber(Word(c, 3))));
    } else {
        prefs.SetString(Word(c, 1), Word(c, 3));
    }
    return {};
}

// The game takes the mode when it registered "ads"; a build without it has no ads to steer.
HarnessOutcome Ads(Harness& h, const ScriptCommand& c)
{
    // Asked first to give a clear reason; RunRegistered would otherwise report an unknown command,
    // although "ads" is in the table.
    if (!Inspector::HasCommand("ads")) {
        return {false, "ads: nothing in this build takes an ads mode"};
    }
    return h.RunRegistered(c);
}

// The optional last value is `beforeStart`, set for clock and prefs. For the other commands
// Execute loads the game first, so setting it on one that plays frames or reads the screen would
// run that command without a loaded game.
const HarnessCommand Commands[] = {
    {"wait", "wait SECONDS (0 or more)", [](const Args& a) { return Numbers(a, 1) && *ScriptNumber(a[0].text) >= 0; },
     Wait},
    {"frames", "frames N (0 or more)",
     [](const Args& a) { return a.size() == 1 && ScriptInteger(a[0].text).value_or(-1) >= 0; },
     [](Harness& h, const ScriptCommand& c) { return h.PlayFrames(*ScriptInteger(Word(c, 0))); }},
    {"tap", "tap X Y", Point, Tap},
    {"press", "press X Y", Point,
     [](Harness& h, const ScriptCommand& c) { return Pointer(h, PointerEvent::Type::Down, c); }},
    {"move", "move X Y", Point,
     [](Harness& h, const ScriptCommand& c) { return Pointer(h, PointerEvent::Type::Move, c); }},
    {"release", "release X Y", Point,
     [](Harness& h, const ScriptCommand& c) { return Pointer(h, PointerEvent::Type::Up, c); }},
    {"click", "click NAME", OneWord, Click},
    {"back", "back", [](const Args& a) { return a.empty(); },
     [](Harness& h, const ScriptCommand&) {
         Input::FeedBack();
         return h.PlayFrames(1);
     }},
    {"screenshot", "screenshot FILE", OneWord,
     [](Harness& h, const ScriptCommand& c) -> HarnessOutcome {
         if (!h.Screenshot(Word(c, 0))) {
             return {false, "screenshot: could not write " + Word(c, 0)};
         }
         return {};
     }},
    {"dump", "dump FILE", OneWord, Dump},
    {"expect", "expect POINTER ==|!=|<|<=|>|>=|contains VALUE (POINTER like /screens/0)",
     [](const Args& a) { return a.size() == 3 && IsPointer(a[0].text) && IsExpectOperator(a[1].text); }, Expect},
    {"clock", "clock +SECONDS or clock set \"YYYY-MM-DD HH:MM:SS\"", IsClockCommand, SetClock, true},
    {"ads", "ads fill|nofill|loadfail|showfail|noreward",
     [](const Args& a) { return a.size() == 1 && ParseLocalAdsMode(a[0].text).has_value(); }, Ads},
    {"quit", "quit", [](const Args& a) { return a.empty(); },
     [](Harness& h, const ScriptCommand&) {
         // This sets a flag and succeeds. Execute then returns false because of the flag, so
         // quitting does not itself turn the exit status into a failure.
         h.Quit();
         return HarnessOutcome{};
     }},
    {"prefs", "prefs set KEY int VALUE, prefs set KEY text VALUE or prefs delete KEY", IsPrefsCommand, SetPrefs, true},
};

} // namespace

// Names match exactly, including case. A null result is not yet an error, since the Inspector may
// know the verb.
const HarnessCommand* FindHarnessCommand(std::string_view name)
{
    for (const HarnessCommand& command : Commands) {
        if (name == command.name) {
            return &command;
        }
    }
    return nullptr;
}

} // namespace tw
