/*
 * Tests the store of integers and texts kept in prefs.json. Setters change values in memory and
 * mark the store dirty, Flush writes the file, and the constructor loads it again, so many tests
 * open a second store on the same folder to see what really reached the disk. The rest cover
 * trouble: damaged files are set aside under a new name, leftovers of interrupted saves are
 * removed, and a failed write keeps the values for a later try.
 */
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Prefs.h"

#include "LogCapture.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <limits>

namespace tw {
namespace {

using test::LogCapture;
using test::TempDir;

// Matches by prefix because the rest of the name varies. The order of the result is unspecified,
// as directory_iterator promises none.
std::vector<std::filesystem::path> DamagedFiles(const TempDir& dir)
{
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        if (entry.path().filename().string().starts_with("prefs.json.damaged-")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// The last argument turns exceptions off, so invalid text gives a discarded value instead of a
// throw.
bool FileParses(const TempDir& dir)
{
    return !json::Value::parse(dir.Read("prefs.json"), nullptr, false).is_discarded();
}

TEST(Prefs, ValuesSurviveReopen)
{
    TempDir dir;
    {
        Prefs prefs(dir.Path());
        prefs.SetInt("coin", 250);
        prefs.SetInt("low", std::numeric_limits<std::int32_t>::min());
        prefs.SetInt("high", std::numeric_limits<std::int32_t>::max());
        prefs.SetString("skinunlock", "0=3=5=");
        prefs.SetString("empty", "");
        prefs.SetString("odd", "引号 \" and \\ and\r\nlines");
        ASSERT_TRUE(prefs.Flush());
    }
    ASSERT_TRUE(FileParses(dir));
    Prefs prefs(dir.Path());
    // Loading a good file is not a change, so there is nothing to write back.
    EXPECT_FALSE(prefs.Dirty());
    EXPECT_EQ(prefs.GetInt("coin"), 250);
    EXPECT_EQ(prefs.GetInt("low"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(prefs.GetInt("high"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(prefs.GetString("skinunlock"), "0=3=5=");
    EXPECT_TRUE(prefs.HasKey("empty"));
    // A stored empty text is a value, so the default passed here is not used.
    EXPECT_EQ(prefs.GetString("empty", "default"), "");
    EXPECT_EQ(prefs.GetString("odd"), "引号 \" and \\ and\r\nlines");
    EXPECT_FALSE(prefs.HasKey("level"));
    EXPECT_EQ(prefs.GetInt("level", 7), 7);
}

TEST(Prefs, KeyOfOtherKindReadsAsDefault)
{
    TempDir dir;
    {
        Prefs prefs(dir.Path());
        prefs.SetInt("number", 5);
        prefs.SetString("text", "12");
        prefs.Flush();
    }
    Prefs prefs(dir.Path());
    // The kind is stored with the value and nothing is converted: the text "12" does not read as
    // the number 12.
    EXPECT_EQ(prefs.GetString("number", "none"), "none");
    EXPECT_EQ(prefs.GetInt("text", -1), -1);
    // Writing the other kind replaces the entry.
    prefs.SetString("number", "five");
    EXPECT_EQ(prefs.GetString("number"), "five");
    EXPECT_EQ(prefs.GetInt("number", -1), -1);
}

TEST(Prefs, ChangesReachTheFileOnlyWhenFlushed)
{
    TempDir dir;
    Prefs prefs(dir.Path());
    EXPECT_FALSE(prefs.Dirty());
    prefs.SetInt("coin", 1);
    EXPECT_TRUE(prefs.Dirty());
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "prefs.json"));
    prefs.FlushIfDirty();
    EXPECT_FALSE(prefs.Dirty());
    // The temporary store loads from disk, so this checks the file and not the memory of prefs.
    EXPECT_EQ(Prefs(dir.Path()).GetInt("coin"), 1);

    // Writing what is already stored, or deleting what is absent, is no change.
    prefs.SetInt("coin", 1);
    prefs.DeleteKey("missing");
    EXPECT_FALSE(prefs.Dirty());

    prefs.DeleteKey("coin");
    EXPECT_TRUE(prefs.Dirty());
    prefs.Flush();
    EXPECT_FALSE(Prefs(dir.Path()).HasKey("coin"));
}

TEST(Prefs, DeleteAllEmptiesTheFile)
{
    TempDir dir;
    Prefs prefs(dir.Path());
    prefs.SetInt("a", 1);
    prefs.SetString("b", "x");
    prefs.Flush();
    prefs.DeleteAll();
    prefs.Flush();
    Prefs reopened(dir.Path());
    EXPECT_TRUE(reopened.Entries().empty());
}

TEST(Prefs, InterruptedWriteLeavesTheStoredFileIntact)
{
    TempDir dir;
    {
        Prefs prefs(dir.Path());
        prefs.SetInt("coin", 42);
        prefs.Flush();
    }
    // What a crash in the middle of the next write leaves behind.
    dir.Write("prefs.json.tmp-Ab12Cd", "{\"coin\": {\"int\": 9");
    // The cut-off text sits under a temporary name, so prefs.json still holds 42 and nothing
    // counts as damaged.
    Prefs prefs(dir.Path());
    EXPECT_EQ(prefs.GetInt("coin"), 42);
    EXPECT_TRUE(DamagedFiles(dir).empty());

    prefs.SetInt("coin", 43);
    ASSERT_TRUE(prefs.Flush());
    EXPECT_TRUE(FileParses(dir));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "prefs.json.tmp-Ab12Cd"));
    EXPECT_EQ(Prefs(dir.Path()).GetInt("coin"), 43);
}

TEST(Prefs, DamagedFileIsSetAsideAndDefaultsUsed)
{
    // Cut-off text, an empty file, valid JSON whose root is not an object, and bytes that are not
    // UTF-8 are all handled alike.
    const char* damaged[] = {"{\"coin\": {\"int\": 5", "", "[1, 2]", "\"text\"", "null", "\xff\xfe garbage"};
    for (const char* content : damaged) {
        SCOPED_TRACE(content);
        TempDir dir;
        dir.Write("prefs.json", content);
        LogCapture log;
        Prefs prefs(dir.Path());
        EXPECT_TRUE(prefs.Entries().empty());
        EXPECT_TRUE(log.Contains("set aside as prefs.json.damaged-"));
        // The file is moved and not copied, so the next start does not meet the same damage again.
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "prefs.json"));
        auto aside = DamagedFiles(dir);
        ASSERT_EQ(aside.size(), 1u);
        // The copy set aside keeps the original bytes, so its content can still be recovered by
        // hand.
        EXPECT_EQ(dir.Read(aside[0].filename()), content);

        prefs.SetInt("coin", 3);
        ASSERT_TRUE(prefs.Flush());
        EXPECT_EQ(Prefs(dir.Path()).GetInt("coin"), 3);
    }
}

TEST(Prefs, DeeplyNestedFileIsSetAsideInsteadOfCrashingEveryStart)
{
    for (std::size_t depth : {100u, 100'000u}) {
        SCOPED_TRACE(depth);
        TempDir dir;
        // The coin entry is good in itself, but the depth check refuses the text as a whole, so no
        // entry is loaded.
        const std::string content = "{\"coin\":{\"int\":5},\"x\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
        dir.Write("prefs.json", content);
        LogCapture log;
        Prefs prefs(dir.Path());
        EXPECT_TRUE(prefs.Entries().empty());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("nested deeper than 64 levels; set aside as prefs.json.damaged-"), std::string::npos)
            << log.lines[0];
        ASSERT_EQ(DamagedFiles(dir).size(), 1u);
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "prefs.json")) << "the next start is a fresh one";
    }
}

TEST(Prefs, DamagedTwiceKeepsBothCopies)
{
    TempDir dir;
    dir.Write("prefs.json", "first");
    Prefs first(dir.Path());
    dir.Write("prefs.json", "second");
    // The second opening follows at once, so the name it picks must differ from the first copy's
    // or that copy would be overwritten.
    Prefs second(dir.Path());
    auto aside = DamagedFiles(dir);
    ASSERT_EQ(aside.size(), 2u);
    // Only the difference is checked, since either copy may be listed first.
    EXPECT_NE(dir.Read(aside[0].filename()), dir.Read(aside[1].filename()));
}

TEST(Prefs, UnreadableEntriesAreDroppedAndTheRestKept)
{
    TempDir dir;
    // Two entries are good and five are not: a text as int, 5000000000 above the 32-bit limit of
    // 2147483647, a fraction, a bare value without its kind, and an entry with two kinds.
    dir.Write("prefs.json", R"({
        "coin": {"int": 5},
        "words": {"text": "hi"},
        "notInt": {"int": "five"},
        "tooBig": {"int": 5000000000},
        "fraction": {"int": 1.5},
        "bare": 7,
        "both": {"int": 1, "text": "a"}
    })");
    LogCapture log;
    Prefs prefs(dir.Path());
    EXPECT_EQ(prefs.Entries().size(), 2u);
    EXPECT_EQ(prefs.GetInt("coin"), 5);
    EXPECT_EQ(prefs.GetString("words"), "hi");
    EXPECT_TRUE(log.Contains("5 unreadable entries"));
    // The full original is kept aside as well, because the next save writes only the two entries
    // that could be read.
    EXPECT_EQ(DamagedFiles(dir).size(), 1u);
    // The readable part is written back as a clean file.
    EXPECT_TRUE(prefs.Dirty());
    prefs.Flush();
    EXPECT_EQ(Prefs(dir.Path()).Entries().size(), 2u);
}

TEST(Prefs, FailedWriteKeepsValuesAndRetries)
{
    TempDir dir;
    const auto data = dir.Path() / "data";
    const auto away = dir.Path() / "away";
    std::filesystem::create_directory(data);
    Prefs prefs(data);
    prefs.SetInt("coin", 1);
    prefs.Flush();
    // A data folder that is gone makes every write fail, even for root.
    std::filesystem::rename(data, away);
    LogCapture log;
    int told = 0;
    // The action is shared by all stores and refers to the local counter, so it has to be cleared
    // before this test returns.
    Prefs::SetSaveFailedAction([&] { ++told; });
    prefs.SetInt("coin", 2);
    EXPECT_FALSE(prefs.Flush());
    EXPECT_FALSE(prefs.Flush());
    // Two failed saves give one log line, so a store that keeps retrying does not flood the log.
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(told, 1) << "the player is told once per run of failures";
    EXPECT_TRUE(prefs.Dirty());
    EXPECT_EQ(prefs.GetInt("coin"), 2);
    // The moved folder still holds the last good save, untouched by the failed ones.
    EXPECT_EQ(Prefs(away).GetInt("coin"), 1);

    std::filesystem::rename(away, data);
    // The store stayed dirty after the failures, so this call writes the kept value with no new
    // change.
    prefs.FlushIfDirty();
    EXPECT_FALSE(prefs.Dirty());
    EXPECT_EQ(Prefs(data).GetInt("coin"), 2);

    std::filesystem::rename(data, away);
    prefs.SetInt("coin", 3);
    EXPECT_FALSE(prefs.Flush());
    // The save that worked ended the first run, so the count goes from 1 to 2.
    EXPECT_EQ(told, 2) << "a new run of failures after a good save is told again";
    Prefs::SetSaveFailedAction(nullptr);
}

TEST(Prefs, AStaleTemporaryNeverBlocksASave)
{
    // A fixed temporary name once left every save failing behind a stale "prefs.json.tmp".
    TempDir dir;
    // A folder with something in it can neither be replaced by a file nor simply unlinked, so a
    // save that needed this exact name would fail each time.
    std::filesystem::create_directory(dir.Path() / "prefs.json.tmp");
    dir.Write("prefs.json.tmp/inside", "x");
    dir.Write("prefs.json.tmp-AbC123", "left by a killed game");
    Prefs prefs(dir.Path());
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "prefs.json.tmp-AbC123")) << "a killed save's leftover is removed";
    for (int i = 1; i <= 3; ++i) {
        prefs.SetInt("coin", i);
        ASSERT_TRUE(prefs.Flush()) << "save " << i;
    }
    EXPECT_EQ(Prefs(dir.Path()).GetInt("coin"), 3);
    int files = 0;
    // The iterator does not descend, so the file inside the stale folder is not counted.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        ++files;
    }
    EXPECT_EQ(files, 2) << "prefs.json and the stale folder, no temporaries left behind";
}

TEST(Prefs, ALinkedFileIsWrittenThroughToItsTarget)
{
    TempDir dir;
    dir.Write("elsewhere/real.json", R"({"coin": {"int": 4}})");
    // A relative link is resolved from the folder it lies in, here dir, and not from the working
    // directory.
    std::filesystem::create_symlink("elsewhere/real.json", dir.Path() / "prefs.json");
    Prefs prefs(dir.Path());
    EXPECT_EQ(prefs.GetInt("coin"), 4);
    prefs.SetInt("coin", 9);
    ASSERT_TRUE(prefs.Flush());
    // Renaming a new file over prefs.json itself would replace the link and leave the target with
    // the old value.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() / "prefs.json")) << "the link stays a link";
    // This store looks for elsewhere/prefs.json, finds none and answers with the default 0.
    EXPECT_EQ(Prefs(dir.Path() / "elsewhere").GetInt("coin"), 0) << "no prefs.json was made beside the target";
    EXPECT_NE(dir.Read("elsewhere/real.json").find("\"int\": 9"), std::string::npos);
}

TEST(Prefs, ALinkedFilesLeftoverBesideItsTargetIsRemovedAtTheNextStart)
{
    TempDir dir;
    dir.Write("elsewhere/real.json", R"({"coin": {"int": 4}})");
    dir.Write("elsewhere/real.json.tmp-Kil1ed", "left by a save killed through the link");
    // Shares the folder and the suffix but not the target's name, so the cleanup must leave it
    // alone.
    dir.Write("elsewhere/other.json.tmp-Kil1ed", "not a temporary of this file");
    std::filesystem::create_symlink("elsewhere/real.json", dir.Path() / "prefs.json");
    Prefs prefs(dir.Path());
    EXPECT_EQ(prefs.GetInt("coin"), 4);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "elsewhere/real.json.tmp-Kil1ed"));
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "elsewhere/other.json.tmp-Kil1ed"));
}

TEST(Prefs, AFileOfManyKeysIsReadWholeAndWrittenInItsOrder)
{
    // 200,000 keys once took a minute to start; the speed is measured in bench/prefs_load.
    TempDir dir;
    {
        Prefs prefs(dir.Path());
        for (int i = 0; i < 20'000; ++i) {
            prefs.SetInt("k" + std::to_string(i), i);
        }
        ASSERT_TRUE(prefs.Flush());
    }
    const std::string written = dir.Read("prefs.json");
    EXPECT_LT(written.find("\"k0\""), written.find("\"k1\""));
    // Keys are written in byte order and not in the order they were set: "k19999" comes before
    // "k2" because 1 sorts before 2.
    EXPECT_LT(written.find("\"k19999\""), written.find("\"k2\""));
    Prefs again(dir.Path());
    EXPECT_EQ(again.Entries().size(), 20'000u);
    EXPECT_EQ(again.GetInt("k12345"), 12345);
    EXPECT_EQ(again.Dump().size(), 20'000u);
    EXPECT_EQ(again.Dump().begin().key(), "k0");
    dir.Write("prefs.json", R"({"b": {"int": 1}, "a": {"int": 2}, "b": {"int": 3}})");
    EXPECT_EQ(Prefs(dir.Path()).GetInt("b"), 3) << "a repeated key: the last one counts, as before";
}

TEST(Prefs, MissingFolderIsAFailedWriteNotACrash)
{
    TempDir dir;
    // Opening the store does not create the missing folders; the write fails, and the value stays
    // available in memory.
    Prefs prefs(dir.Path() / "not" / "there");
    prefs.SetString("a", "b");
    EXPECT_FALSE(prefs.Flush());
    EXPECT_EQ(prefs.GetString("a"), "b");
}

TEST(Prefs, DumpListsEveryValueByKind)
{
    // A store made without a folder still holds values in memory.
    Prefs prefs;
    prefs.SetInt("level", 3);
    prefs.SetString("daySign", "3/5/2024");
    // Dump gives the bare values without the kind kept in the file, sorted by key, so daySign
    // comes before level although it was set later.
    EXPECT_EQ(prefs.Dump().dump(), R"({"daySign":"3/5/2024","level":3})");
}

TEST(Prefs, OpenReplacesTheSharedStore)
{
    TempDir dir;
    // Open returns the new shared store, the same one that Instance gives afterwards; the coin is
    // deliberately not flushed here.
    Prefs::Open(dir.Path()).SetInt("coin", 9);
    EXPECT_EQ(Prefs::Instance().GetInt("coin"), 9);
    EXPECT_EQ(Prefs::Instance().FilePath(), dir.Path() / "prefs.json");
    // Opening another folder saves what the previous store still held.
    TempDir other;
    Prefs::Open(other.Path());
    EXPECT_EQ(Prefs(dir.Path()).GetInt("coin"), 9);
    // The new store starts from its own folder and takes over no values from the previous one.
    EXPECT_FALSE(Prefs::Instance().HasKey("coin"));
}

} // namespace
} // namespace tw
