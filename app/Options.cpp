/*
 * Turns the program's arguments into an Options value, or into an action to print help, the
 * version or an error. ParseCommandLine walks the arguments once: flags and --tool are handled in
 * the loop, and the other options are looked up in the ValueOptions table, whose setters check a
 * value and store it. A setter reports a problem as text and an empty text means success. The
 * first problem ends the walk through Fail, which drops the options gathered so far.
 */
#include "app/Options.h"

#include "engine/core/Decimal.h"
#include "engine/platform/SystemInfo.h"
#include "engine/services/LocalAdsSettings.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace tw {
namespace {

// Integers must fill the whole text and fit T: for std::uint32_t, "4294967295" passes while
// "4294967296", "-1" and "7s" give nothing. Floating-point text goes to ParseDecimal, and callers
// check the range of the result themselves.
template <typename T>
std::optional<T> ParseNumber(std::string_view text)
{
    if constexpr (std::is_floating_point_v<T>) {
        return ParseDecimal(text);
    } else {
        T value{};
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (ec != std::errc() || end != text.data() + text.size()) {
            return std::nullopt;
        }
        return value;
    }
}

std::optional<std::pair<int, int>> ParseSize(std::string_view text)
{
    // Splits at the first 'x': "540x960" gives 540 and 960, while "540x960x2" leaves "960x2" for
    // the height, which is no whole number and is refused. A missing side fails the same way, as
    // an empty text.
    auto x = text.find('x');
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    auto w = ParseNumber<int>(text.substr(0, x));
    auto h = ParseNumber<int>(text.substr(x + 1));
    if (!w || !h || *w < 1 || *h < 1 || *w > 8192 || *h > 8192) {
        return std::nullopt;
    }
    return std::pair{*w, *h};
}

// Applies an option's value to `o`; an error text when the value is bad.
using Setter = std::function<std::string(Options& o, const std::string& value)>;

// The table is built on the first call and shared afterwards. A new option with one value needs an
// entry here and a line in UsageText; the parsing loop stays as it is.
const std::map<std::string, Setter, std::less<>>& ValueOptions()
{
    static const std::map<std::string, Setter, std::less<>> options = {
        {"--size",
         [](Options& o, const std::string& v) -> std::string {
             auto size = ParseSize(v);
             if (!size) {
                 return "expected WxH with sides from 1 to 8192 (e.g. 540x960)";
             }
             std::tie(o.width, o.height) = *size;
             return {};
         }},
        {"--data-dir",
         [](Options& o, const std::string& v) -> std::string {
             o.dataDir = v;
             return {};
         }},
        {"--assets-overlay",
         [](Options& o, const std::string& v) -> std::string {
             std::error_code ec;
             // The overload with an error code doesn't throw: a path that can't be examined counts
             // as no folder and gets the same message.
             if (!std::filesystem::is_directory(v, ec)) {
                 return "no such folder";
             }
             o.assetsOverlay = v;
             return {};
         }},
        {"--seed",
         [](Options& o, const std::string& v) -> std::string {
             // Assigned before it is checked, so a bad value leaves the seed empty. That does no
             // harm, since the caller then returns Fail's fresh CommandLine and not these options.
             o.seed = ParseNumber<std::uint32_t>(v);
             return o.seed ? "" : "expected a whole number from 0 to 4294967295";
         }},
        {"--now",
         [](Options& o, const std::string& v) -> std::string {
             o.now = ParseIsoDateTime(v);
             return o.now ? "" : "expected a date and time \"YYYY-MM-DD HH:MM:SS\"";
         }},
        {"--language",
         [](Options& o, const std::string& v) -> std::string {
             o.game.language = ParseSystemLanguage(v);
             return o.game.language ? "" : "unknown language (en, zh, fr, de, it, ja, ko, pt, ru, es)";
         }},
        {"--loading-time",
         [](Options& o, const std::string& v) -> std::string {
             auto seconds = ParseNumber<double>(v);
             // The order matters: the value must exist before it is dereferenced. Zero is accepted
             // here, unlike for --autoplay.
             if (!seconds || !std::isfinite(*seconds) || *seconds < 0) {
                 return "expected a number of seconds, 0 or more";
             }
             o.game.loadingTime = *seconds;
             return {};
         }},
        {"--ads",
         [](Options& o, const std::string& v) -> std::string {
             // Parsed here just to check the word; the text itself is what the game options keep.
             if (!ParseLocalAdsMode(v)) {
                 return "expected fill, nofill, loadfail, showfail or noreward";
             }
             o.game.adsMode = v;
             return {};
         }},
        {"--script",
         [](Options& o, const std::string& v) -> std::string {
             o.script = v;
             // Set by --script and by --autoplay, so the game options tell a driven run from one a
             // person plays.
             o.game.scripted = true;
             return {};
         }},
        {"--screenshot",
         [](Options& o, const std::string& v) -> std::string {
             o.screenshot = v;
             return {};
         }},
        {"--autoplay",
         [](Options& o, const std::string& v) -> std::string {
             o.autoplay = ParseNumber<double>(v);
             // Written as !(x > 0) so that a NaN, which compares false with everything, is refused
             // too. The upper limit is 604800 seconds and also stops an infinity.
             if (!o.autoplay || !(*o.autoplay > 0) || *o.autoplay > 7 * 24 * 3600) {
                 return "expected seconds of play, more than 0 and at most a week";
             }
             o.game.scripted = true;
             return {};
         }},
        {"--frames",
         [](Options& o, const std::string& v) -> std::string {
             o.frames = ParseNumber<int>(v);
             // Zero is a valid limit: RunLoop::Frame then returns false on its first call, before
             // any engine step.
             if (!o.frames || *o.frames < 0) {
                 return "expected a whole number of frames, 0 or more";
             }
             return {};
         }},
    };
    return options;
}

// Starts from a new CommandLine, so an error never carries options set by earlier arguments.
CommandLine Fail(std::string message)
{
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.error = std::move(message) + " (see --help)";
    return line;
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args)
{
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        // Stays empty when no '=' was given, which differs from "--data-dir=": there the value is
        // present but empty, and the next argument is not consumed.
        std::optional<std::string> value;
        // "--size=540x960" is the same as "--size 540x960".
        if (auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            // Cuts at the first '=', so a value may hold more of them: "--data-dir=a=b" gives the
            // name "--data-dir" and the value "a=b". The value is copied out before the name is
            // shortened.
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        if (name == "--help" || name == "-h" || name == "--version" || name == "--headless" || name == "--developer") {
            if (value) {
                return Fail(name + " takes no value");
            }
            if (name == "--headless") {
                line.options.headless = true;
            } else if (name == "--developer") {
                line.options.game.developer = true;
            } else if (line.action == CommandLine::Action::Run) {
                line.action = name == "--version" ? CommandLine::Action::Version : CommandLine::Action::Help;
            }
            continue;
        }
        // Kept out of the table because it takes two words and a setter receives one. "--tool=ttt
        // maps/normal_3" works as well: the level is then the next argument.
        if (name == "--tool") {
            // "--tool ttt maps/normal_3": the tool's name, then the level it opens.
            if (!value && i + 1 < args.size()) {
                value = args[++i];
            }
            if (!value || *value != "ttt") {
                return Fail("--tool: expected ttt");
            }
            // An argument starting with "--" is not taken as the level, so "--tool ttt --headless"
            // reports the missing name instead of opening a level called "--headless".
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
                return Fail("--tool ttt needs a level resource (e.g. maps/normal_3)");
            }
            line.options.tttLevel = args[++i];
            continue;
        }
        auto it = ValueOptions().find(name);
        if (it == ValueOptions().end()) {
            return Fail(name.starts_with("-") ? "unknown option " + name : "unexpected argument '" + name + "'");
        }
        // The next argument is taken whatever it begins with, which is what lets "--script -" name
        // standard input. Advancing `i` keeps the loop from reading the value as an option.
        if (!value) {
            if (i + 1 >= args.size()) {
                return Fail(name + " needs a value");
            }
            value = args[++i];
        }
        // Options are applied in the order given, so when one is repeated the last value stands.
        if (std::string problem = it->second(line.options, *value); !problem.empty()) {
            return Fail(name + " '" + *value + "': " + problem);
        }
    }
    return line;
}

// The defaults and limits in this text are written by hand. The 540x960 repeats the initial values
// in Options and must change with them; the words listed for --ads repeat that setter's message.
const char* UsageText()
{
    return "Usage: twistwork [options]\n"
           "\n"
           "  --headless               no window: draw off-screen, play no sound, fixed 1/60 s frames\n"
           "  --size WxH               the game's screen in pixels (default 540x960)\n"
           "  --data-dir DIR           where prefs.json, analytics.jsonl and twistwork.log live\n"
           "                           (default $XDG_DATA_HOME/twistwork or ~/.local/share/twistwork)\n"
           "  --assets-overlay DIR     look resources up in DIR before the packaged assets\n"
           "  --seed N                 seed of the game's random numbers\n"
           "  --now \"YYYY-MM-DD HH:MM:SS\"\n"
           "                           start the wall clock there; it runs with unscaled game time\n"
           "  --language CODE          en, zh, ... instead of the system language\n"
           "  --loading-time S         seconds the loading screen takes (default 8)\n"
           "  --ads MODE               fill, nofill, loadfail, showfail or noreward (default fill)\n"
           "  --script FILE            run a QA script (- reads standard input, line by line)\n"
           "  --screenshot FILE        save the last frame as a PNG after the run\n"
           "  --autoplay SECONDS       a random player plays SECONDS of game (seeded by --seed)\n"
           "  --frames N               end the run after N frames\n"
           "  --tool ttt NAME          the level authoring tool on the level resource NAME\n"
           "                           (e.g. maps/normal_3); Save writes under DATA/Resources\n"
           "  --developer              show the developer button of the settings screen\n"
           "  --version                print the version and exit\n"
           "  --help                   print this text and exit\n"
           "\n"
           "Exit status: 0 success, 1 a failed script command or expectation, 2 bad options or script.\n";
}

} // namespace tw
