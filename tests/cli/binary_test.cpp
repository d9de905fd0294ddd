// The real executable, run as a tester would run it.
#include "tests/platform/TempDir.h"

#include "engine/platform/Json.h"
#include "tests/support/SourceFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace tw;
using namespace tw::test;

namespace {

// Has to hold from whatever folder it is used in, because both Run and the forked child change to
// the test's folder before they start the game.
const std::string Binary = std::string(TW_BINARY_DIR) + "/app/twistwork";

// The test framework builds a new fixture for each test, so tests share no data folder, while
// several Run calls inside one test do see what the earlier ones left behind.
class BinaryTest : public ::testing::Test {
protected:
    // Runs the binary with `args` in the test's folder (its data folder there too); the exit
    // status, with standard error kept in `err`.
    int Run(const std::string& args, const std::string& dataDir = "data")
    {
        // The redirections come after the cd, so err.txt and out.txt land in the test's folder.
        // `args` is left unquoted so that the shell splits it into separate options.
        std::string command = "cd '" + dir.Path().string() + "' && '" + Binary + "' --headless --data-dir '" + dataDir +
                              "' " + args + " 2> err.txt > out.txt";
        int status = std::system(command.c_str());
        err = ReadFile(dir / "err.txt");
        // std::system gives a wait status, not the exit code, so the code has to be taken out of
        // it. A shell that did not exit normally gives -1, which matches none of the expected
        // codes.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The temporary stream closes at the end of the statement, so the file is complete before a
    // following Run reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

    TempDir dir;
    std::string err;
};

} // namespace

TEST_F(BinaryTest, AHeadlessRunSavesItsLastFrameAsAPng)
{
    ASSERT_EQ(Run("--frames 30 --screenshot out.png"), 0) << err;
    std::string png = ReadFile(dir / "out.png");
    ASSERT_GT(png.size(), 8u);
    // The eight signature bytes that open a PNG file.
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_TRUE(std::filesystem::exists(dir / "data/twistwork.log"));
}

TEST_F(BinaryTest, BadOptionsAreOneLineAndStatusTwo)
{
    for (const char* args : {"--bogus", "--size 10", "--ads maybe", "--frames"}) {
        EXPECT_EQ(Run(args), 2) << args;
        // The first newline must also be the last character, which makes it exactly one line. With
        // an empty `err` both sides are npos and this passes, so it is the prefix check below that
        // catches a silent refusal.
        EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
        EXPECT_EQ(err.rfind("twistwork: ", 0), 0u) << err;
    }
}

TEST_F(BinaryTest, ScriptStatusIsZeroOneOrTwo)
{
    // Half a second of waiting comes to 30 frames, so a headless run steps 60 frames to the
    // second.
    Write("good.qa", "wait 0.5\nexpect /frame == 30\nprefs set qaProbe int 3\nexpect /prefs/qaProbe == 3\n");
    Write("failing.qa", "frames 2\nexpect /frame == 3\n");
    Write("broken.qa", "frames 2\n\nfly 3\n");
    EXPECT_EQ(Run("--script good.qa"), 0) << err;
    // The script's change has to be in the file by the time the process has ended.
    EXPECT_NE(ReadFile(dir / "data/prefs.json").find("\"qaProbe\""), std::string::npos);
    EXPECT_EQ(Run("--script failing.qa"), 1);
    EXPECT_NE(err.find("failing.qa:2: expect /frame: expected == 3, actual 2"), std::string::npos) << err;
    EXPECT_EQ(Run("--script broken.qa"), 2);
    EXPECT_NE(err.find("broken.qa:3: unknown command 'fly'"), std::string::npos) << err;
    EXPECT_EQ(Run("--script missing.qa"), 2);
    EXPECT_NE(err.find("missing.qa: cannot read the script"), std::string::npos) << err;
}

TEST_F(BinaryTest, AnotherProgramDrivesTheGameStepByStep)
{
    int toGame[2], fromGame[2];
    ASSERT_EQ(pipe(toGame), 0);
    ASSERT_EQ(pipe(fromGame), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(toGame[0], 0);
        dup2(fromGame[1], 1);
        // The child drops the parent's ends. If it kept the write end of its own input, it would
        // not see end of file when the parent closes `send`.
        close(toGame[1]);
        close(fromGame[0]);
        if (chdir(dir.Path().c_str()) == 0) {
            execl(Binary.c_str(), Binary.c_str(), "--headless", "--data-dir", "data", "--script", "-", nullptr);
        }
        // Reached only if chdir or execl fails. _exit leaves out the exit handlers and buffered
        // output that the child copied from the test program.
        _exit(127);
    }
    // Without closing its copy of the game's output end, the parent would block in fgets for ever
    // if the game died, as the pipe would still have a writer.
    close(toGame[0]);
    close(fromGame[1]);
    FILE* send = fdopen(toGame[1], "w");
    FILE* receive = fdopen(fromGame[0], "r");
    // One line out, one reply back. The flush is needed because a pipe is buffered: otherwise the
    // game would wait for the command while fgets waits for the answer.
    auto say = [&](const std::string& line) {
        std::fputs((line + "\n").c_str(), send);
        std::fflush(send);
        char reply[512] = {};
        return std::fgets(reply, sizeof reply, receive) ? std::string(reply) : std::string("(no reply)");
    };
    EXPECT_EQ(say("frames 5"), "ok\n");
    // The "ok" is taken as the sign that the file is written, so it is read straight afterwards.
    EXPECT_EQ(say("dump state.json"), "ok\n");
    json::Value dump = json::Value::parse(ReadFile(dir / "state.json"), nullptr, false);
    EXPECT_EQ(dump.value("frame", -1), 5);
    // A failed expect does not end the session: `quit` is still answered, and the failure shows in
    // the final exit status of 1.
    EXPECT_EQ(say("expect /frame == 6"), "fail: expect /frame: expected == 6, actual 5\n");
    EXPECT_EQ(say("quit"), "ok\n");
    std::fclose(send);
    std::fclose(receive);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

TEST_F(BinaryTest, ASecondGameOnTheSameDataFolderStopsWithOneLine)
{
    // Two games once saved over each other; one of 40 double kills left prefs.json empty.
    const std::string first = "cd '" + dir.Path().string() + "' && exec '" + Binary +
                              "' --headless --data-dir data --script - > first.txt 2> first-err.txt";
    // `exec` in the command puts the game in the shell's place, so pclose returns the game's own
    // status.
    FILE* game = ::popen(first.c_str(), "w");
    ASSERT_NE(game, nullptr);
    std::fputs("frames 1\n", game);
    std::fflush(game);
    // Waits up to 600 times 50 ms, 30 seconds, for the first answer. Starting the second game
    // sooner would leave open which of the two gets the folder.
    for (int i = 0; i < 600 && ReadFile(dir / "first.txt").find("ok") == std::string::npos; ++i) {
        ::usleep(50'000);
    }
    ASSERT_NE(ReadFile(dir / "first.txt").find("ok"), std::string::npos) << "the first game answers";

    EXPECT_EQ(Run("--frames 5"), 1);
    EXPECT_EQ(err, "twistwork: the data folder data is in use by another running game\n");

    std::fputs("quit\n", game);
    // pclose waits for the game to end, so the folder is released before the next Run.
    EXPECT_EQ(WEXITSTATUS(::pclose(game)), 0);
    EXPECT_EQ(Run("--frames 5"), 0) << "free again once the first game has ended: " << err;
}

TEST_F(BinaryTest, ALockThatCannotBeTakenRefusesToStart)
{
    // With the lock file a folder, two games once ran on one data folder and the last save won.
    std::filesystem::create_directories(dir / "data/twistwork.lock");
    EXPECT_EQ(Run("--frames 5"), 1);
    EXPECT_NE(err.find("twistwork: the data folder data cannot be locked: its lock file data/twistwork.lock cannot "
                       "be opened"),
              std::string::npos)
        << err;
}

TEST_F(BinaryTest, ADataFolderThatCannotBeMadeTellsThePlayerNothingIsSaved)
{
    // A folder under a file once saved nothing and told the player nothing.
    Write("blocked", "a file where a folder should be");
    Write("save.qa", "wait 1\nprefs set coin int 7\nwait 0.3\n"
                     "expect /toasts contains \"Progress could not be saved\"\n");
    // The toast check is inside the script, so a missing toast would turn the status from 0 to 1.
    EXPECT_EQ(Run("--ads nofill --loading-time 0.1 --script save.qa", "blocked/data"), 0) << err;
    EXPECT_NE(err.find("Data folder unusable, nothing will be saved"), std::string::npos);
}

TEST_F(BinaryTest, ASaveThatKeepsFailingIsToldToThePlayerOnce)
{
    // Saves once failed in silence: the run's progress was lost with one log line.
    std::filesystem::create_directories(dir / "data");
    // The data folder itself is usable here; only the prefs file leads into a folder that does not
    // exist.
    std::filesystem::create_symlink("/nonexistent/folder/prefs.json", dir / "data/prefs.json");
    // Three changes, each with time for a save to be tried, so a toast for each failure would be
    // counted more than once.
    Write("save.qa", "wait 1\nprefs set coin int 7\nwait 0.3\n"
                     "expect /toasts contains \"Progress could not be saved\"\n"
                     "prefs set coin int 8\nwait 0.3\nprefs set coin int 9\nwait 0.3\n");
    EXPECT_EQ(Run("--ads nofill --loading-time 0.1 --script save.qa"), 0) << err;
    std::size_t toasts = 0;
    for (auto at = err.find("toast: Progress could not be saved"); at != std::string::npos;
         at = err.find("toast: Progress could not be saved", at + 1)) {
        ++toasts;
    }
    EXPECT_EQ(toasts, 1u) << "once per run of failures, not once a frame";
    EXPECT_NE(err.find("prefs: not saved, will retry"), std::string::npos);
}

TEST_F(BinaryTest, TheReadmesScriptExamplesRunAsWritten)
{
    const std::string readme = ReadFile(std::filesystem::path(TW_SOURCE_DIR) / "README.md");
    // The example from its first word to `last`, continued lines joined.
    auto example = [&](const std::string& first, const std::string& last) {
        auto from = readme.find(first);
        auto to = from == std::string::npos ? from : readme.find(last, from);
        // A missing start or end gives an empty string, which the assertions below report.
        if (to == std::string::npos) {
            return std::string();
        }
        std::string text = readme.substr(from, to + last.size() - from);
        for (auto at = text.find("\\\n"); at != std::string::npos; at = text.find("\\\n", at)) {
            text.replace(at, 2, "");
        }
        // A line that ends in a pipe goes on in the next one, so the pipe stays and only the
        // newline becomes a space.
        for (auto at = text.find("|\n"); at != std::string::npos; at = text.find("|\n", at)) {
            text.replace(at, 2, "| ");
        }
        return text;
    };
    auto replace = [](std::string text, const std::string& what, const std::string& with) {
        // The search goes on after the inserted text. The new path of level12.png contains
        // "level12.png" itself, so starting again at `at` would never finish.
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
            text.replace(at, what.size(), with);
        }
        return text;
    };
    const std::string road = example("twistwork --headless --data-dir /tmp/tw", "normal_level_road.tw");
    // The picture is taken of the level, not of the first-level guide over it.
    std::string picture = example("printf '", "--script -");
    ASSERT_FALSE(road.empty());
    ASSERT_FALSE(picture.empty());
    // Adds two checks to the end of the printf script, so a picture taken with the guide or
    // another screen showing fails the run.
    picture = replace(picture, "\\n' |",
                      "\\nexpect /tutorial/active == false\\nexpect /screens == [\"GameNormalView\"]\\n' |");
    for (std::string command : {road, picture}) {
        command = replace(command, "twistwork --headless", "'" + Binary + "' --headless");
        command = replace(command, "/tmp/tw", (dir / "data").string());
        command = replace(command, "level12.png", (dir / "level12.png").string());
        // Runs from the source folder, so relative paths in the examples resolve there, while the
        // data and the picture go to the test's folder. For the piped example the status is that
        // of the last command, the game.
        std::string shell = "cd '" + std::string(TW_SOURCE_DIR) + "' && SDL_AUDIODRIVER=dummy " + command + " > '" +
                            (dir / "out.txt").string() + "' 2> '" + (dir / "err.txt").string() + "'";
        int status = std::system(shell.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command << "\n" << ReadFile(dir / "err.txt");
        // The second example starts without the first one's data; the picture lies beside this
        // folder and stays.
        std::filesystem::remove_all(dir / "data");
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "level12.png"));
}
