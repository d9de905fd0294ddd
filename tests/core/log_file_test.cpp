#include "engine/core/Log.h"

#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <string>

using namespace tw;

TEST(LogFile, ALongSessionRotatesAtTheLimitKeepingOneOldFile)
{
    // The log once grew without end (10 MB after one long test).
    test::TempDir dir;
    const auto file = dir.Path() / "game.log";
    Log::SetEcho(false);
    Log::SetFile(file);
    const std::string line(99, 'x'); // 100 bytes with its line break
    for (int i = 0; i < 35'000; ++i) { // 3.5 MB in all
        Log::Info(line);
    }
    Log::Info("last");
    const auto old = dir.Path() / "game.log.1";
    EXPECT_LE(std::filesystem::file_size(file), Log::DefaultFileLimit);
    ASSERT_TRUE(std::filesystem::exists(old));
    EXPECT_GE(std::filesystem::file_size(old), Log::DefaultFileLimit - 100);
    EXPECT_LE(std::filesystem::file_size(old), Log::DefaultFileLimit);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "game.log.2")) << "one old file only";
    EXPECT_NE(dir.Read("game.log").find("last\n"), std::string::npos) << "the newest line is in the live file";

    // A file already past the limit when the game starts is rotated at once.
    Log::SetFile(dir.Path() / "other.log", 1000);
    for (int i = 0; i < 9; ++i) {
        Log::Info(line);
    }
    Log::SetFile(dir.Path() / "other.log", 500);
    EXPECT_EQ(std::filesystem::file_size(dir.Path() / "other.log"), 0u);
    Log::SetFile({});
    Log::SetEcho(true);
}

TEST(LogFile, AnOldFileThatCannotBeReplacedStillCapsTheLiveOne)
{
    // With "game.log.1" a folder the log once grew past its limit for good.
    test::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "game.log.1" / "inside");
    Log::SetEcho(false);
    Log::SetFile(dir.Path() / "game.log", 10'000, 0);
    const std::string line(99, 'x');
    for (int i = 0; i < 500; ++i) { // 50 KB in all
        Log::Info(line);
    }
    Log::Info("last");
    EXPECT_LE(std::filesystem::file_size(dir.Path() / "game.log"), 10'000u);
    EXPECT_NE(dir.Read("game.log").find("last\n"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "game.log.1" / "inside")) << "the folder is not touched";
    Log::SetFile({});
    Log::SetEcho(true);
}

TEST(LogFile, NoLineTakesTheRoomTheNextSaveNeeds)
{
    struct Case {
        const char* name;
        std::uintmax_t reserve;
        bool written;
    };
    for (const Case& c :
         {Case{"no reserve", 0, true}, Case{"a reserve larger than any disk", UINTMAX_MAX / 2, false}}) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        Log::SetEcho(false);
        Log::SetFile(dir.Path() / "game.log", Log::DefaultFileLimit, c.reserve);
        for (int i = 0; i < 300; ++i) { // past one look at the disk
            Log::Info(std::string(99, 'x'));
        }
        Log::Info("last");
        EXPECT_EQ(dir.Read("game.log").find("last\n") != std::string::npos, c.written);
        EXPECT_EQ(Log::Recent().back().find("last") != std::string::npos, true) << "the recent lines keep it";
        Log::SetFile({});
        Log::SetEcho(true);
    }
}
