/*
 * Runs text scripts through the harness against the fixture's one-screen game and checks exit
 * status, error texts, frames played and the JSON dump. RunScript parses a whole script before
 * running any of it, while the stepwise tests let RunStream read and answer line by line. Status 0
 * means everything held, 1 that a command or expectation failed, and 2 that a line could not be
 * parsed. The fixture's click and frame counts add up over several runs within one test.
 */
#include "HarnessFixture.h"
#include "tests/platform/TempDir.h"

#include "app/RunLoop.h"

#include <fstream>
#include <streambuf>

using namespace tw;
using namespace tw::test;

namespace {

json::Value ReadJson(const std::filesystem::path& file)
{
    std::ifstream in(file);
    // Parsing with exceptions off turns a missing or broken file into a discarded value, which a
    // caller can test for.
    return json::Value::parse(in, nullptr, false);
}

// Hands out one line at a time and says when the reader asks for the next one, as a pipe from
// a driving program would.
class LineFeed : public std::streambuf {
public:
    LineFeed(std::vector<std::string> lines, std::function<void(std::size_t)> beforeLine)
        : lines_(std::move(lines)), beforeLine_(std::move(beforeLine))
    {
    }

protected:
    // The stream calls this only when the current line is used up, so the callback runs exactly
    // when the reader wants another one.
    int_type underflow() override
    {
        if (next_ >= lines_.size()) {
            return traits_type::eof();
        }
        // Called before the index moves on, so it receives the number of the line about to be
        // handed out, starting at 0.
        beforeLine_(next_);
        current_ = lines_[next_++] + "\n";
        // The stream reads straight from this string, so it has to be a member and stay unchanged
        // until the next call.
        setg(current_.data(), current_.data(), current_.data() + current_.size());
        return traits_type::to_int_type(current_[0]);
    }

private:
    std::vector<std::string> lines_;
    std::function<void(std::size_t)> beforeLine_;
    std::size_t next_ = 0;
    std::string current_;
};

} // namespace

TEST_F(HarnessTest, AFailingExpectationGivesStatusOneNamingPointerExpectedAndActual)
{
    EXPECT_EQ(RunScript("frames 3\n"
                        "expect /frame == 3\n"
                        "expect /frame > 10\n"
                        "expect /labels/0/text == Twistwork\n"),
              1);
    ASSERT_EQ(errors.size(), 1u) << Errors();
    // The message gives the script's name and line, the pointer, the condition and the value
    // found.
    EXPECT_EQ(errors[0], "test.qa:3: expect /frame: expected > 10, actual 3");
}

TEST_F(HarnessTest, ExpectationsReadTheDumpAsJson)
{
    struct Case {
        const char* line;
        bool holds;
    };
    // "contains" looks for an element in an array, a part of a text and a key in an object. Texts
    // are ordered as strings, so "Twistwork" >= "Twist" holds because the shorter prefix sorts
    // first.
    std::vector<Case> cases = {
        {"expect /screens == [\"HomeView\"]", true},
        {"expect /screens contains HomeView", true},
        {"expect /screens contains SettingView", false},
        {"expect /labels/0/path == Canvas/HomeView/title", true},
        {"expect /labels/0/text contains work", true},
        {"expect /labels/0/text != \"Twistwork\"", false},
        {"expect /frame >= 1", true},
        {"expect /frame < 1", false},
        {"expect /prefs contains coin", true},
        {"expect /prefs/coin == 12", true},
        {"expect /prefs/coin == \"12\"", false}, // a quoted word is text
        {"expect /toasts == []", true},
        {"expect /board == {}", true},
        {"expect /nothing == 1", false},
        {"expect /screens > 1", false}, // an array has no order
        {"expect /labels/0/text >= Twist", true},
    };
    // Stores the coin value and plays one frame, which the cases on /prefs/coin and /frame rely
    // on.
    std::istringstream setup("prefs set coin int 12\nframes 1\n");
    Harness harness(Host(), "test.qa");
    ASSERT_EQ(harness.Run(ParseScript(setup, "setup").commands), 0) << Errors();
    for (const auto& c : cases) {
        ScriptLine line = ParseScriptLine(c.line, 1);
        ASSERT_TRUE(line.command) << c.line << ": " << line.error;
        harness.Execute(*line.command);
        // The last failure is empty after a command that succeeds, so each case is judged by
        // itself although one harness runs them all.
        EXPECT_EQ(harness.lastFailure().empty(), c.holds) << c.line << ": " << harness.lastFailure();
    }
    // A pointer that leads nowhere fails with its own wording instead of an actual value.
    EXPECT_NE(Errors().find("/nothing: expected == 1, actual: nothing there"), std::string::npos) << Errors();
}

TEST_F(HarnessTest, ClickTapsTheCentreOfTheNamedElement)
{
    EXPECT_EQ(RunScript("click btnPlay\nclick HomeView/btnPlay\n"), 0) << Errors();
    // An element can be named alone or with its parent in front, and both lines hit the same
    // button.
    EXPECT_EQ(playClicks, 2);
    // A click takes two frames, so two clicks make four.
    EXPECT_EQ(framesPlayed, 4);
}

TEST_F(HarnessTest, ClickOnAMissingOrHiddenElementFails)
{
    // "btnClose" exists but sits in the inactive SettingView, and "Play" is only part of a name,
    // which must not match.
    for (const char* name : {"btnMissing", "btnClose", "Play", "SettingView/btnClose"}) {
        errors.clear();
        EXPECT_EQ(RunScript(std::string("click ") + name + "\n"), 1) << name;
        ASSERT_EQ(errors.size(), 1u) << name;
        EXPECT_NE(errors[0].find(std::string("click: no active, visible element named ") + name), std::string::npos)
            << errors[0];
        // Each run builds the game again, so the previous one is removed first.
        Engine::Get().Reset();
    }
    EXPECT_EQ(playClicks, 0);
}

TEST_F(HarnessTest, PointsAreCanvasUnitsFromTheTopLeft)
{
    // The play button is centred 520 units above the bottom edge.
    EXPECT_EQ(RunScript("tap 540 520\n"
                        "tap 540 1400\n"
                        "press 540 1400\n"
                        "move 560 1410\n"
                        "release 560 1410\n"),
              0);
    // On the 1920 units high canvas the button is 1400 from the top, so the tap at 520 misses. The
    // two clicks are the second tap and the press with its release, whose small move stays within
    // the 400 x 160 button.
    EXPECT_EQ(playClicks, 2);
}

TEST_F(HarnessTest, WaitsPlayWholeFixedFrames)
{
    EXPECT_EQ(RunScript("wait 0.4\n"), 0);
    // 0.4 s at 60 frames a second.
    EXPECT_EQ(framesPlayed, 24);
    EXPECT_EQ(RunScript("wait 1\nframes 5\nwait 0\n"), 0);
    // The second script adds 60 + 5 + 0 frames to the 24 already played.
    EXPECT_EQ(framesPlayed, 24 + 65);
}

TEST_F(HarnessTest, PreferenceCommandsAtTheTopRunBeforeTheGameStarts)
{
    Prefs::Instance().SetInt("level", 9);
    // These two start with values that fail the checks below if the start function never runs.
    int coinAtStart = -1;
    bool levelAtStart = true;
    HarnessHost host = Host();
    // Replaces the fixture's start, so no screen is built here and only the preferences at that
    // moment are recorded.
    host.startGame = [&] {
        ++starts;
        coinAtStart = Prefs::Instance().GetInt("coin");
        levelAtStart = Prefs::Instance().HasKey("level");
    };
    // The first three lines come before any other command and so take effect before the start,
    // which sees 250 coins. The last one follows a frame, so the -4 arrives only afterwards.
    std::istringstream in("prefs set coin int 250\n"
                          "prefs set skin text \"gold nut\"\n"
                          "prefs delete level\n"
                          "frames 1\n"
                          "prefs set coin int -4\n");
    Harness harness(host, "test.qa");
    EXPECT_EQ(harness.Run(ParseScript(in, "test.qa").commands), 0);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(coinAtStart, 250);
    EXPECT_FALSE(levelAtStart);
    EXPECT_EQ(Prefs::Instance().GetString("skin"), "gold nut");
    EXPECT_EQ(Prefs::Instance().GetInt("coin"), -4);
}

TEST_F(HarnessTest, TheWallClockIsSetMovedAndFollowsUnscaledTime)
{
    FrameServices services;
    // 45 s after 23:59:00 is 23:59:45, and the 15 s wait then carries the clock over midnight into
    // the next day.
    EXPECT_EQ(RunScript("clock set \"2024-03-05 23:59:00\"\n"
                        "clock +45\n"
                        "expect /clock == \"2024-03-05 23:59:45\"\n"
                        "wait 15\n"
                        "expect /clock == \"2024-03-06 00:00:00\"\n"),
              0)
        << Errors();
}

TEST_F(HarnessTest, ChangedPreferencesAreOnDiskAtTheEndOfTheFrame)
{
    TempDir dir;
    Prefs::Open(dir.Path());
    FrameServices services;
    // The script needs a frame after the change, because saving happens at the end of a frame.
    EXPECT_EQ(RunScript("prefs set coin int 77\nframes 1\n"), 0);
    // A stored value is wrapped in an object that names its type.
    EXPECT_EQ(ReadJson(dir / "prefs.json")["coin"], json::Value({{"int", 77}}));
}

TEST_F(HarnessTest, TheGamesCommandsGetTheirWordsAndTheFramesTheyAskFor)
{
    std::vector<std::string> seen;
    Inspector::AddCommand("level", [&](const std::vector<std::string>& args) {
        seen = args;
        if (args.at(1) == "0") {
            return InspectorReply{false, "no such level", 0};
        }
        // The last field asks the harness to play that many frames after the command.
        return InspectorReply{true, {}, 3};
    });
    // An exception from a command becomes a failure of its line, carrying the exception's text.
    Inspector::AddCommand("explode", [](const std::vector<std::string>&) -> InspectorReply {
        throw std::runtime_error("boom");
    });
    EXPECT_EQ(RunScript("level normal 4\n"), 0);
    // The command's own name is not among its arguments.
    EXPECT_EQ(seen, (std::vector<std::string>{"normal", "4"}));
    EXPECT_EQ(framesPlayed, 3);
    // Both lines report an error, so a failed command does not end the script.
    EXPECT_EQ(RunScript("level puzzle 0\nexplode\n"), 1);
    EXPECT_NE(Errors().find("test.qa:1: level: no such level"), std::string::npos) << Errors();
    EXPECT_NE(Errors().find("test.qa:2: explode: boom"), std::string::npos) << Errors();
}

TEST_F(HarnessTest, TheGamesSectionsFillAndReplaceTheDump)
{
    // "board" and "toasts" take the place of sections the dump already has, while "wheel" is new
    // to it.
    Inspector::AddSection("board", [] { return json::Value{{"needmatch", 4}}; });
    Inspector::AddSection("toasts", [] { return json::Value::array({"Not enough coins"}); });
    Inspector::AddSection("wheel", [] { return json::Value{{"spins", 1}}; });
    TempDir dir;
    EXPECT_EQ(RunScript("frames 2\ndump " + (dir / "d.json").string() + "\n"), 0) << Errors();
    json::Value dump = ReadJson(dir / "d.json");
    std::vector<std::string> keys;
    for (const auto& [key, value] : dump.items()) {
        keys.push_back(key);
    }
    // The order counts too: replaced sections keep their place and the new one goes to the end.
    EXPECT_EQ(keys, (std::vector<std::string>{"time", "frame", "clock", "screens", "labels", "toasts", "prefs", "log",
                                              "analytics", "board", "profile", "wheel"}));
    EXPECT_EQ(dump["frame"], 2);
    EXPECT_NEAR(dump["time"].get<double>(), 2.0 / 60, 1e-9);
    EXPECT_EQ(dump["screens"], json::Value::array({"HomeView"}));
    EXPECT_EQ(dump["labels"], json::Value::parse(R"([{"path":"Canvas/HomeView/title","text":"Twistwork"}])"));
    EXPECT_EQ(dump["toasts"], json::Value::array({"Not enough coins"}));
    EXPECT_EQ(dump["board"]["needmatch"], 4);
    EXPECT_EQ(dump["profile"], json::Value::object());
}

TEST_F(HarnessTest, AnAdsModeGoesToWhateverTakesIt)
{
    // With no handler registered the command is still known, and it fails with a message of its
    // own.
    EXPECT_EQ(RunScript("ads nofill\n"), 1);
    EXPECT_NE(Errors().find("ads: nothing in this build takes an ads mode"), std::string::npos);
    std::string mode;
    Inspector::AddCommand("ads", [&](const std::vector<std::string>& args) {
        mode = args.at(0);
        return InspectorReply{};
    });
    EXPECT_EQ(RunScript("ads loadfail\n"), 0);
    EXPECT_EQ(mode, "loadfail");
}

TEST_F(HarnessTest, TheRunEndingBeforeTheScriptIsAFailure)
{
    // The host refuses the eleventh frame, while the wait needs 60.
    frameLimit = 10;
    EXPECT_EQ(RunScript("wait 1\nexpect /frame == 10\n"), 1);
    ASSERT_EQ(errors.size(), 1u) << Errors();
    EXPECT_NE(errors[0].find("test.qa:1: the run ended"), std::string::npos) << errors[0];
}

TEST_F(HarnessTest, QuitEndsTheScriptWithWhatHappenedSoFar)
{
    // The click after quit would fail, so status 0 shows that it never ran. In the next script the
    // failure comes first and quit keeps it.
    EXPECT_EQ(RunScript("quit\nclick btnMissing\n"), 0);
    EXPECT_EQ(RunScript("click btnMissing\nquit\n"), 1);
}

TEST_F(HarnessTest, StepwiseEachDumpIsCompleteBeforeTheNextLineIsRead)
{
    TempDir dir;
    std::string file = (dir / "state.json").string();
    std::vector<std::string> lines = {"frames 5", "dump " + file, "# a comment gets no reply", "click btnPlay",
                                      "dump " + file, "expect /frame == 0"};
    std::ostringstream replies;
    std::vector<int> framesSeen;
    LineFeed feed(lines, [&](std::size_t next) {
        // What the driver sees before it sends line `next`.
        if (next > 0 && lines[next - 1].starts_with("dump")) {
            json::Value dump = ReadJson(file);
            // The file has to be complete JSON by the time the next line is asked for; a
            // half-written one would be discarded here.
            ASSERT_FALSE(dump.is_discarded());
            framesSeen.push_back(dump["frame"].get<int>());
        }
    });
    std::istream in(&feed);
    Harness harness(Host(), "-");
    EXPECT_EQ(harness.RunStream(in, replies), 1);
    // Five frames come from the first line, and the click adds two before the second dump.
    EXPECT_EQ(framesSeen, (std::vector<int>{5, 7}));
    EXPECT_EQ(playClicks, 1);
    // Six lines give five replies, because the comment line is passed over without one.
    EXPECT_EQ(replies.str(), "ok\nok\nok\nok\nfail: expect /frame: expected == 0, actual 7\n");
}

TEST_F(HarnessTest, StepwiseABadLineStopsWithStatusTwo)
{
    std::istringstream in("frames 1\njump 2\nframes 1\n");
    std::ostringstream replies;
    Harness harness(Host(), "-");
    EXPECT_EQ(harness.RunStream(in, replies), 2);
    EXPECT_EQ(replies.str(), "ok\nerror: -:2: unknown command 'jump'\n");
    // The frame before the bad line was played and the one after it was not, whereas RunScript
    // would have refused the whole script before its first frame.
    EXPECT_EQ(framesPlayed, 1);
}
