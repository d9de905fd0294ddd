// The player's progress against a game killed at any moment: a child process changes the
// profile and saves it every frame, and is killed at random; each time the next start must
// find the state of the last save that completed or of the one that was cut short, whole.
#include "src/profile/DataCenter.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <random>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tw;

namespace {

// The child: one frame of play is a coin earned, the level and a puzzle record moved with it,
// then the end-of-frame save; after each save that completed it reports the coin count.
[[noreturn]] void PlayAndSaveEveryFrame(const std::filesystem::path& dir, int report)
{
    Log::SetEcho(false);
    Prefs::Open(dir);
    DataCenter::Init();
    DataCenter& profile = *DataCenter::instance;
    for (;;) {
        profile.AddCoin(1);
        profile.SetLevel(profile.coin);
        profile.GetPuzzle(0).g = profile.coin;
        profile.SavePuzzle();
        if (Prefs::Instance().Flush()) {
            std::int32_t done = profile.coin;
            if (::write(report, &done, sizeof done) != sizeof done) {
                ::_exit(3);
            }
        }
    }
}

// The last count the child reported before it died (-1: none yet).
std::int32_t LastReported(int report)
{
    std::int32_t last = -1, value = 0;
    while (::read(report, &value, sizeof value) == sizeof value) {
        last = value;
    }
    return last;
}

int FilesIn(const std::filesystem::path& dir)
{
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) {
        ++n;
    }
    return n;
}

} // namespace

TEST(CrashSafety, AKillAtAnyMomentLeavesTheLastSaveOrTheOneCutShortNeverLessNeverDamaged)
{
    constexpr int Kills = 250;
    test::TempDir dir;
    std::mt19937 random(20241230);
    std::uniform_int_distribution<int> delayMicros(0, 15'000);
    std::int32_t completed = 0; // progress the player has been promised
    int cutShort = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            PlayAndSaveEveryFrame(dir.Path(), pipeFds[1]);
        }
        ::close(pipeFds[1]);
        ::usleep(static_cast<useconds_t>(2'000 + delayMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself, status " << status;
        const std::int32_t reported = LastReported(pipeFds[0]);
        ::close(pipeFds[0]);
        if (reported > completed) {
            completed = reported;
        }

        // The next start.
        Prefs::Open(dir.Path());
        DataCenter::Init();
        const DataCenter& profile = *DataCenter::instance;
        EXPECT_GE(profile.coin, completed) << "progress of a completed save was lost";
        EXPECT_LE(profile.coin, completed + 1) << "only the save cut short may be newer";
        EXPECT_EQ(profile.level, profile.coin) << "one save is all or nothing";
        if (profile.coin > 0) { // else the child was killed before its first save
            ASSERT_EQ(profile.ipuzzles.puzzles.size(), 1u);
            EXPECT_EQ(profile.ipuzzles.puzzles[0].g, profile.coin);
        }
        EXPECT_LE(FilesIn(dir.Path()), 1) << "nothing set aside as damaged, no temporary left";
        cutShort += profile.coin == completed + 1;
        completed = profile.coin;
        DataCenter::Shutdown();
        Prefs::Instance() = Prefs{};
        if (HasFatalFailure() || HasFailure()) {
            break;
        }
    }
    EXPECT_GT(completed, Kills / 4) << "the child saved between most kills";
    RecordProperty("cutShortButWhole", cutShort);
}
