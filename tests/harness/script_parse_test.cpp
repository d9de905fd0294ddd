/*
 * Checks ParseScript, which reads a stream into a Script holding either a list of commands or an
 * error. A command carries its verb, its arguments with a mark for quoted ones, and its source
 * line. The tests cover line counting, accepted forms, error texts and verbs registered at run
 * time through Inspector. That registry is static and shared, so the test that fills it also
 * empties it.
 */
#include "app/HarnessScript.h"
#include "engine/platform/Inspector.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace tw;

namespace {

// The name given here comes back as the prefix of error messages, which is why the bad cases
// expect "s.qa:" and a line number.
Script Parse(const std::string& text)
{
    std::istringstream in(text);
    return ParseScript(in, "s.qa");
}

} // namespace

TEST(ScriptParse, CommandsKeepTheirLinesAndSkipCommentsAndBlanks)
{
    Script s = Parse("# start\n\nwait 1.5\n  tap 540 960   # the play button\nexpect /labels/0/text == \"Hello world\"\n");
    ASSERT_TRUE(s.error.empty()) << s.error;
    ASSERT_EQ(s.commands.size(), 3u);
    EXPECT_EQ(s.commands[0].line, 3);
    EXPECT_EQ(s.commands[1].verb, "tap");
    EXPECT_EQ(s.commands[1].ArgTexts(), (std::vector<std::string>{"540", "960"}));
    EXPECT_EQ(s.commands[2].line, 5);
    EXPECT_EQ(s.commands[2].args[2].text, "Hello world");
    EXPECT_TRUE(s.commands[2].args[2].quoted);
}

TEST(ScriptParse, EveryCommandFormIsAccepted)
{
    // None of these strings ends in a newline, so a last line without one must parse. An expect
    // path may be an empty quoted string, whereas the bad table refuses the bare word frame.
    for (const char* line : {"wait 0", "frames 10", "press 1 2", "move 1.5 2", "release 0 1920", "click HomeView/btnPlay",
                             "screenshot a.png", "dump \"my dump.json\"", "expect /frame >= 30",
                             "expect \"\" != null", "expect /screens contains HomeView", "expect /toasts == []",
                             "clock +3600", "clock set \"2024-03-05 10:00:00\"", "ads showfail", "quit",
                             "prefs set coin int -20", "prefs set taskTime text \"3/5/2024\"", "prefs delete level",
                             "prefs set name text \"say \\\"hi\\\"\""}) {
        Script s = Parse(line);
        EXPECT_TRUE(s.error.empty()) << line << " -> " << s.error;
        EXPECT_EQ(s.commands.size(), 1u) << line;
    }
}

TEST(ScriptParse, BadLinesNameFileLineAndReason)
{
    struct Case {
        const char* text;
        const char* error;
    };
    for (const Case& c : std::vector<Case>{
             {"wait 1\njump 3\n", "s.qa:2: unknown command 'jump'"},
             {"wait\n", "s.qa:1: usage: wait SECONDS"},
             {"wait -1\n", "s.qa:1: usage: wait"},
             {"wait soon\n", "s.qa:1: usage: wait"},
             {"frames 1.5\n", "s.qa:1: usage: frames"},
             {"\n\ntap 10\n", "s.qa:3: usage: tap X Y"},
             {"tap 10 nan\n", "s.qa:1: usage: tap"},
             {"click\n", "s.qa:1: usage: click NAME"},
             {"expect frame == 3\n", "s.qa:1: usage: expect"},
             {"expect /frame ~ 3\n", "s.qa:1: usage: expect"},
             {"expect /frame ==\n", "s.qa:1: usage: expect"},
             {"clock 60\n", "s.qa:1: usage: clock"},
             {"clock set \"2024-13-01 00:00:00\"\n", "s.qa:1: usage: clock"},
             {"ads maybe\n", "s.qa:1: usage: ads"},
             {"quit now\n", "s.qa:1: usage: quit"},
             {"prefs set coin int 1.5\n", "s.qa:1: usage: prefs"},
             {"prefs set coin int 3000000000\n", "s.qa:1: usage: prefs"},
             {"prefs set coin real 1\n", "s.qa:1: usage: prefs"},
             {"prefs remove coin\n", "s.qa:1: usage: prefs"},
             {"dump \"unclosed.json\n", "s.qa:1: unclosed quote"},
             {"dump \"a\"b\n", "s.qa:1: a space must follow a closing quote"},
         }) {
        Script s = Parse(c.text);
        // Only the start of the message is compared, so a usage text may grow at its end. If
        // s.error is shorter, substr returns what there is and the comparison fails normally.
        EXPECT_EQ(s.error.substr(0, std::string(c.error).size()), c.error) << c.text;
        // One bad line empties the whole script: in the first case the valid "wait 1" before it is
        // dropped as well.
        EXPECT_TRUE(s.commands.empty());
    }
}

TEST(ScriptParse, VerbsTheGameRegisteredAreCommands)
{
    // Clearing first keeps a verb left by an earlier test in the same process from making the next
    // expectation fail.
    Inspector::Clear();
    EXPECT_FALSE(Parse("tapcell 2 3").error.empty());
    Inspector::AddCommand("tapcell", [](const std::vector<std::string>&) { return InspectorReply{}; });
    Script s = Parse("tapcell 2 3");
    EXPECT_TRUE(s.error.empty()) << s.error;
    EXPECT_EQ(s.commands.at(0).ArgTexts(), (std::vector<std::string>{"2", "3"}));
    Inspector::Clear();
}
