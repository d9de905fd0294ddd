/*
 * Checks ParseCommandLine, which turns a list of argument strings into a CommandLine holding an
 * action, the parsed options and an error text. Two tables do the bulk of the work: one pairs good
 * arguments with a predicate over the resulting Options, the other pairs bad arguments with text
 * the error must contain. The other tests pin the defaults and decide which action results when
 * several compete. The lists carry no program name, so the first string is already an option.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tw;

namespace {

// args must not be empty, because the loop over the cases prints args[0] to identify a failure.
// holds looks only at the fields its own arguments should change, so a case does not notice an
// unrelated field that moved.
struct GoodCase {
    std::vector<std::string> args;
    std::function<bool(const Options&)> holds;
};

} // namespace

TEST(Options, NoArgumentsRunAWindowWithDefaults)
{
    CommandLine line = ParseCommandLine({});
    ASSERT_EQ(line.action, CommandLine::Action::Run);
    EXPECT_FALSE(line.options.headless);
    EXPECT_EQ(line.options.width, 540);
    EXPECT_EQ(line.options.height, 960);
    EXPECT_EQ(line.options.game.loadingTime, 8);
    EXPECT_EQ(line.options.game.adsMode, "fill");
    // One expectation covers four fields, so a failure here does not tell which of them was set.
    EXPECT_FALSE(line.options.frames || line.options.script || line.options.seed || line.options.now);
}

TEST(Options, GoodValuesLandInTheirFields)
{
    // A value may be the next argument or follow an equals sign. Seed 4294967295 is 2^32 - 1, and
    // the bad table refuses the number after it. With --tool=ttt the level is still a separate
    // argument, and the parser must go on to read the --headless behind it.
    std::vector<GoodCase> cases = {
        {{"--headless"}, [](const Options& o) { return o.headless; }},
        {{"--size", "1080x1920"}, [](const Options& o) { return o.width == 1080 && o.height == 1920; }},
        {{"--size=720x1280"}, [](const Options& o) { return o.width == 720 && o.height == 1280; }},
        {{"--data-dir", "/tmp/tw"}, [](const Options& o) { return o.dataDir == "/tmp/tw"; }},
        {{"--assets-overlay", "."}, [](const Options& o) { return o.assetsOverlay == "."; }},
        {{"--seed", "4294967295"}, [](const Options& o) { return o.seed == 4294967295u; }},
        {{"--now", "2024-03-05 13:05:09"},
         [](const Options& o) { return o.now && *o.now == DateTime{2024, 3, 5, 13, 5, 9}; }},
        {{"--language", "zh"}, [](const Options& o) { return o.game.language == SystemLanguage::Chinese; }},
        {{"--language", "EN"}, [](const Options& o) { return o.game.language == SystemLanguage::English; }},
        {{"--loading-time", "0.5"}, [](const Options& o) { return o.game.loadingTime == 0.5; }},
        {{"--ads", "noreward"}, [](const Options& o) { return o.game.adsMode == "noreward"; }},
        {{"--script", "-"}, [](const Options& o) { return o.script == "-"; }},
        {{"--screenshot", "out.png"}, [](const Options& o) { return o.screenshot == "out.png"; }},
        {{"--frames", "0"}, [](const Options& o) { return o.frames == 0; }},
        {{"--autoplay", "90"}, [](const Options& o) { return o.autoplay == 90.0 && o.game.scripted; }},
        {{"--developer"}, [](const Options& o) { return o.game.developer; }},
        {{"--tool", "ttt", "maps/normal_3"}, [](const Options& o) { return o.tttLevel == "maps/normal_3"; }},
        {{"--tool=ttt", "maps/puzzle_2", "--headless"},
         [](const Options& o) { return o.tttLevel == "maps/puzzle_2" && o.headless; }},
        // The last of a repeated option wins.
        {{"--frames", "3", "--frames", "7"}, [](const Options& o) { return o.frames == 7; }},
    };
    for (const auto& c : cases) {
        CommandLine line = ParseCommandLine(c.args);
        // ASSERT ends the test at the first refused case, since the options of a failed parse are
        // not worth checking.
        ASSERT_EQ(line.action, CommandLine::Action::Run) << c.args[0] << ": " << line.error;
        EXPECT_TRUE(c.holds(line.options)) << c.args[0];
    }
}

TEST(Options, BadInputIsOneLineNamingTheOption)
{
    struct BadCase {
        std::vector<std::string> args;
        std::string mentions;
    };
    // The mentions text is a fragment, so the wording around it may change. "nan" needs its own
    // cases because ordered comparisons with NaN are false, so a plain value < 0 test would let it
    // through. 2024-02-30 has the right shape but names no real day.
    std::vector<BadCase> cases = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"level3"}, "unexpected argument 'level3'"},
        {{"--size"}, "--size needs a value"},
        {{"--size", "540"}, "--size '540'"},
        {{"--size", "0x960"}, "--size '0x960'"},
        {{"--size", "540x960x2"}, "--size"},
        {{"--size", "9000x960"}, "--size"},
        {{"--seed", "-1"}, "--seed '-1'"},
        {{"--seed", "4294967296"}, "--seed"},
        {{"--now", "2024-02-30 10:00:00"}, "--now"},
        {{"--now", "tomorrow"}, "--now"},
        {{"--language", "klingon"}, "--language 'klingon'"},
        {{"--loading-time", "-1"}, "--loading-time"},
        {{"--loading-time", "nan"}, "--loading-time"},
        {{"--ads", "sometimes"}, "--ads 'sometimes'"},
        {{"--frames", "ten"}, "--frames 'ten'"},
        {{"--frames", "-5"}, "--frames"},
        {{"--autoplay", "0"}, "--autoplay"},
        {{"--autoplay", "nan"}, "--autoplay"},
        {{"--autoplay", "1e9"}, "--autoplay"},
        {{"--assets-overlay", "/no/such/folder"}, "--assets-overlay"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--tool"}, "--tool: expected ttt"},
        {{"--tool", "paint", "maps/normal_3"}, "--tool: expected ttt"},
        {{"--tool", "ttt"}, "--tool ttt needs a level resource"},
        {{"--tool", "ttt", "--headless"}, "--tool ttt needs a level resource"},
        // A good option before a bad one does not hide it.
        {{"--headless", "--frames", "1.5"}, "--frames '1.5'"},
    };
    for (const auto& c : cases) {
        CommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.action, CommandLine::Action::Error) << c.mentions;
        EXPECT_NE(line.error.find(c.mentions), std::string::npos) << line.error;
        EXPECT_EQ(line.error.find('\n'), std::string::npos) << line.error;
    }
}

TEST(Options, HelpAndVersionWinOverRunning)
{
    // Help wins although --headless comes first, so position does not decide. The last case shows
    // that parsing continues past --help: the --frames after it lacks its value and turns the
    // result into Error.
    EXPECT_EQ(ParseCommandLine({"--headless", "--help"}).action, CommandLine::Action::Help);
    EXPECT_EQ(ParseCommandLine({"-h"}).action, CommandLine::Action::Help);
    EXPECT_EQ(ParseCommandLine({"--version", "--frames", "3"}).action, CommandLine::Action::Version);
    // ...but not over a mistake.
    EXPECT_EQ(ParseCommandLine({"--help", "--frames"}).action, CommandLine::Action::Error);
}
