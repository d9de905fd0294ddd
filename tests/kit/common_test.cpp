/*
 * Checks the helpers of Common: formatting, digests, Base64, random picks, file operations and
 * device queries. Tests that touch the disk work in a TempDir, and LogCapture collects the lines
 * logged during a call. The file helpers do not share one way of failing: several log and carry
 * on, FileWriteLines throws, and a rename from a missing path counts as success. Random results
 * are checked by their properties, not by exact values.
 */
#include "src/kit/Common.h"

#include "engine/core/Random.h"
#include "tests/platform/LogCapture.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <stdexcept>

namespace tw {
namespace {

struct MoneyCase {
    int num;
    const char* text;
};

TEST(CommonFormatMoney, FollowsTheFloatThroughEveryRange)
{
    // Values from 1000 up are divided by their unit and rounded to one decimal, with a zero
    // decimal dropped: 12345 is 12.345 and reads 12.3K. The unit is chosen before the rounding,
    // which is why 999999 reads 1000K and not 1M. Negative amounts read as 0.
    const MoneyCase cases[] = {
        {-5, "0"},           {0, "0"},
        {999, "999"},        {1000, "1K"},
        {1500, "1.5K"},      {12345, "12.3K"},
        {999999, "1000K"},   {1000000, "1M"},
        {1250000, "1.3M"}, // 1.25f is exact: half rounds away from zero
        {99999999, "100M"},  // the float is 1e8
        {100000000, "1B"},   {999999999, "10B"},
        {INT_MAX, "21.5B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Common::FormatMoney(c.num), c.text) << c.num;
    }
}

TEST(CommonFormatTime, DropsWholeDays)
{
    // Only the part within a day is shown: 90000 - 86400 leaves 3600 seconds, one hour, and
    // exactly one day reads as zero. A negative time is held at zero and does not wrap to the day
    // before.
    const std::pair<std::int64_t, const char*> cases[] = {
        {-1, "00:00:00"}, {0, "00:00:00"},      {59, "00:00:59"},      {3661, "01:01:01"},
        {86399, "23:59:59"}, {86400, "00:00:00"}, {90000, "01:00:00"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(Common::FormatTime(seconds), text) << seconds;
    }
}

TEST(CommonDigest, KnownTextsAndTheEmptyText)
{
    EXPECT_EQ(Common::MD5("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(Common::SHA1("The quick brown fox jumps over the lazy dog"),
              "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12");
    EXPECT_EQ(Common::MD5("螺丝"), "fc174465d61c6e7f83b4032f0e172065");
    // Empty text is a special case: both algorithms define a digest for zero bytes, but these
    // helpers return an empty string.
    EXPECT_EQ(Common::MD5(""), "");
    EXPECT_EQ(Common::SHA1(""), "");
}

TEST(CommonBase64, RoundTripsEveryPaddingLength)
{
    // Base64 turns three bytes into four characters, so one, two or three bytes end in two, one or
    // no padding signs.
    EXPECT_EQ(Common::ToBase64("f"), "Zg==");
    EXPECT_EQ(Common::ToBase64("fo"), "Zm8=");
    EXPECT_EQ(Common::ToBase64("foo"), "Zm9v");
    EXPECT_EQ(Common::ToBase64(""), "");
    for (std::string text : {"a", "ab", "abc", "abcd", "螺丝 twist\n", ""}) {
        EXPECT_EQ(Common::FromBase64(Common::ToBase64(text)), text);
    }
    // Covers all 256 byte values. The first is zero, so code that treated the data as a C string
    // would lose everything.
    std::string bytes;
    for (int i = 0; i < 256; ++i) {
        bytes += static_cast<char>(i);
    }
    EXPECT_EQ(Common::FromBase64(Common::ToBase64(bytes)), bytes);
}

TEST(CommonBase64, MalformedTextThrows)
{
    // "Zg=" has three characters where groups of four are required. "Z*==" has the right length,
    // but * is not in the alphabet.
    EXPECT_THROW(Common::FromBase64("Zg="), std::invalid_argument);
    EXPECT_THROW(Common::FromBase64("Z*=="), std::invalid_argument);
}

TEST(CommonRandomList, PicksDistinctIndicesAndCapsTheCount)
{
    Random::InitState(7);
    // Asking for 5 out of 3 returns each index once, with no repeats to fill the count. The order
    // is random, hence the sort before comparing.
    auto all = Common::RandomList(3, 5);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{0, 1, 2}));

    auto some = Common::RandomList(10, 4);
    ASSERT_EQ(some.size(), 4u);
    std::sort(some.begin(), some.end());
    // adjacent_find sees only equal neighbours, so this proves the indices distinct only because
    // they were sorted first.
    EXPECT_EQ(std::adjacent_find(some.begin(), some.end()), some.end());
    EXPECT_TRUE(std::all_of(some.begin(), some.end(), [](int i) { return i >= 0 && i < 10; }));

    EXPECT_TRUE(Common::RandomList(0, 3).empty());
    EXPECT_TRUE(Common::RandomList(5, 0).empty());
    EXPECT_TRUE(Common::RandomList(5, -2).empty());
}

TEST(CommonRandomCode, LengthAndAlphabet)
{
    // The seed makes runs repeatable, but nothing below depends on which characters come out.
    Random::InitState(3);
    EXPECT_EQ(Common::GetRandomCode(0, 10), "");
    std::string code = Common::GetRandomCode(6, 6);
    ASSERT_EQ(code.size(), 6u);
    for (char c : code) {
        EXPECT_NE(Common::strs.find(c), std::string_view::npos) << c;
    }
}

TEST(CommonFiles, MissingFileForMd5IsOneLineAndEmpty)
{
    test::TempDir dir;
    std::string missing = (dir.Path() / "nothing.bin").string();
    test::LogCapture log;
    EXPECT_EQ(Common::Md5file(missing), "");
    ASSERT_EQ(log.lines.size(), 1u);
    // The message uses full-width brackets and a full-width colon, which must match exactly.
    EXPECT_NE(log.lines[0].find("Md5file ERROR（no such file）：" + missing), std::string::npos);

    dir.Write("fox.txt", "The quick brown fox jumps over the lazy dog");
    // The same digest as MD5 gives for this text, so the file is hashed as written, with no
    // newline added.
    EXPECT_EQ(Common::Md5file((dir.Path() / "fox.txt").string()), "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(CommonFiles, RenameFromAMissingPathIsTrueAndChangesNothing)
{
    test::TempDir dir;
    dir.Write("keep.txt", "kept");
    test::LogCapture log;
    // A missing source means nothing to do: true, no log line, and the target untouched. The
    // source must therefore be checked before the target is removed, and a caller cannot take true
    // as proof that the file was replaced.
    EXPECT_TRUE(Common::FileRename((dir.Path() / "absent.txt").string(), (dir.Path() / "keep.txt").string()));
    EXPECT_EQ(dir.Read("keep.txt"), "kept");
    EXPECT_TRUE(log.lines.empty());
}

TEST(CommonFiles, RenameReplacesTheTarget)
{
    test::TempDir dir;
    dir.Write("a.txt", "new");
    dir.Write("b.txt", "old");
    EXPECT_TRUE(Common::FileRename((dir.Path() / "a.txt").string(), (dir.Path() / "b.txt").string()));
    EXPECT_FALSE(Common::FileExists((dir.Path() / "a.txt").string()));
    EXPECT_EQ(dir.Read("b.txt"), "new");
}

TEST(CommonFiles, WriteStringMakesTheFolderAndAFileInTheWayIsOneErrorLine)
{
    test::TempDir dir;
    std::string path = (dir.Path() / "save/slot/one.txt").string();
    Common::FileWriteString(path, "12");
    EXPECT_EQ(Common::FileReadString(path), "12");

    // A plain file where a folder is needed makes both steps fail. Each logs its own error and no
    // exception leaves the call.
    dir.Write("blocker", "a file, not a folder");
    test::LogCapture log;
    Common::FileWriteString((dir.Path() / "blocker/two.txt").string(), "x");
    EXPECT_TRUE(log.Contains("DirectoryCreate ERROR:"));
    EXPECT_TRUE(log.Contains("FileWriteString ERROR:"));
    // FileReadString gives the same empty string for a missing file as for an empty one.
    // FileReadBytes tells them apart by having no value.
    EXPECT_EQ(Common::FileReadString((dir.Path() / "blocker/two.txt").string()), "");
    EXPECT_FALSE(Common::FileReadBytes((dir.Path() / "none.bin").string()).has_value());
}

TEST(CommonFiles, WriteLinesThrowsItsFormattedLine)
{
    test::TempDir dir;
    Common::FileWriteLines((dir.Path() / "lines.txt").string(), {"a", "b"});
    EXPECT_EQ(dir.Read("lines.txt"), "a\nb\n");
    try {
        // Unlike FileWriteString, this helper does not create missing folders, so the absent
        // parent makes it throw.
        Common::FileWriteLines((dir.Path() / "no/such/folder.txt").string(), {"a"});
        FAIL() << "no error raised";
    } catch (const std::runtime_error& e) {
        // rfind with position 0 can match only at the start, so a result of 0 means that the
        // message begins with this prefix.
        EXPECT_EQ(std::string(e.what()).rfind("FileWriteLines ERROR:", 0), 0u) << e.what();
    }
}

TEST(CommonFiles, DirectoryClearLeavesTheFolderAbsentAndItsParent)
{
    test::TempDir dir;
    dir.Write("cache/inner/file.txt", "x");
    Common::DirectoryClear((dir.Path() / "cache").string());
    // The folder goes along with its contents, so a caller that wants to use it again has to
    // create it.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "cache"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path()));
}

TEST(CommonFiles, DirectoryCopyCopiesNestedFolders)
{
    test::TempDir dir;
    dir.Write("from/top.txt", "1");
    dir.Write("from/sub/leaf.txt", "2");
    Common::DirectoryCopy((dir.Path() / "from").string(), (dir.Path() / "to").string());
    EXPECT_EQ(dir.Read("to/top.txt"), "1");
    EXPECT_EQ(dir.Read("to/sub/leaf.txt"), "2");

    test::LogCapture log;
    // A missing source folder is logged and does not throw.
    Common::DirectoryCopy((dir.Path() / "absent").string(), (dir.Path() / "to2").string());
    EXPECT_TRUE(log.Contains("拷贝文件夹异常:"));
}

TEST(CommonDevice, DesktopAnswersAreNeutral)
{
    test::LogCapture log;
    EXPECT_EQ(Common::GetBattery(), -1.0f);
    EXPECT_EQ(Common::Platform(), "win");
    auto info = Common::GetDeviceInfo();
    EXPECT_EQ(info.deviceType, "Desktop");
    EXPECT_EQ(info.batteryLevel, -1.0f);
    // The two are compared with each other because the machine running the test may or may not be
    // online.
    EXPECT_EQ(Common::NetAvailable(), Common::IsWIFI());
    // Other log lines are allowed here; only those containing ERROR fail the test.
    for (const auto& line : log.lines) {
        EXPECT_EQ(line.find("ERROR"), std::string::npos) << line;
    }
}

} // namespace
} // namespace tw
