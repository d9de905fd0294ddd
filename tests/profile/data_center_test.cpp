/*
 * Checks the player's profile in DataCenter together with the Prefs store beneath it. A test puts
 * raw values in the store, calls Fresh() to load them, changes the profile, then looks at both the
 * fields and the stored keys. Balances and settings are written as soon as they change, while
 * changes to puzzle and task records stay in memory until their save call. The store, the instance
 * and the notify list are shared by the process, so the fixture empties them around each test.
 */
#include "src/profile/DataCenter.h"

#include "engine/platform/Prefs.h"
#include "tests/platform/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

using namespace tw;

namespace {

class DataCenterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Prefs::Instance().DeleteAll();
        DataCenter::notify.Clear();
        notified = 0;
        // The callback keeps this fixture's address in a static list, so TearDown has to clear the
        // list before the fixture is destroyed.
        DataCenter::notify.Add([this] { ++notified; });
    }
    void TearDown() override
    {
        DataCenter::notify.Clear();
        DataCenter::Shutdown();
        Prefs::Instance().DeleteAll();
    }
    // Stored values a test wants loaded must be written before this call, because Init is what
    // reads them. Tests that load again in a loop take the reference anew each time.
    DataCenter& Fresh()
    {
        DataCenter::Init();
        return *DataCenter::instance;
    }
    Prefs& store() { return Prefs::Instance(); }
    int notified = 0;
};

} // namespace

TEST_F(DataCenterTest, NewPlayerStartsWithTheDefaults)
{
    test::LogCapture log;
    auto& d = Fresh();
    EXPECT_EQ(d.coin, 0);
    EXPECT_EQ(d.ticket, 0);
    EXPECT_EQ(d.swap, 0);
    EXPECT_EQ(d.autoStep, 0);
    EXPECT_EQ(d.skin, 0);
    EXPECT_EQ(d.level, 0);
    EXPECT_TRUE(d.isVolumeOn);
    EXPECT_TRUE(d.isVibrationOn);
    // The unlock text is a run of entries, each a skin index followed by "=". Skin 0 is owned from
    // the start.
    EXPECT_EQ(d.skinunlock, "0=");
    EXPECT_TRUE(d.IsSkinUnlocked(0));
    EXPECT_TRUE(d.ipuzzles.puzzles.empty());
    EXPECT_TRUE(d.taskDatas.tasks.empty());
    EXPECT_TRUE(log.Contains("皮肤解锁：0="));
    EXPECT_TRUE(store().Entries().empty()) << "loading writes nothing";
}

TEST_F(DataCenterTest, StoredValuesAreReadBack)
{
    store().SetInt("coin", 120);
    store().SetInt("level", 7);
    store().SetInt("volumeOn", 0);
    // A stored 2 reads as on, so the flag is not compared with 1.
    store().SetInt("vibrationOn", 2);
    store().SetString("skinunlock", "0=3=");
    store().SetString("ipuzzle", R"({"puzzles":[{"id":0,"g":0,"cp":true},{"id":1,"g":2,"cp":false}]})");
    auto& d = Fresh();
    EXPECT_EQ(d.coin, 120);
    EXPECT_EQ(d.level, 7);
    EXPECT_FALSE(d.isVolumeOn);
    EXPECT_TRUE(d.isVibrationOn);
    EXPECT_TRUE(d.IsSkinUnlocked(3));
    ASSERT_EQ(d.ipuzzles.puzzles.size(), 2u);
    EXPECT_EQ(d.GetPuzzle(1).g, 2);
    EXPECT_TRUE(d.GetPuzzle(0).cp);
}

TEST_F(DataCenterTest, AddOperationsClampAtZeroWriteThroughAndAlwaysNotify)
{
    store().SetInt("coin", 30);
    auto& d = Fresh();
    // 30 - 50 would be -20; the balance stops at 0, and that 0 is what gets stored.
    d.AddCoin(-50);
    EXPECT_EQ(d.coin, 0);
    // The fallback -1 can't be a balance, so it tells a stored 0 from a key that was never
    // written.
    EXPECT_EQ(store().GetInt("coin", -1), 0);
    d.AddSwap(0);
    d.AddTicket(3);
    d.AddAutoStep(-1);
    EXPECT_EQ(store().GetInt("ticket", -1), 3);
    EXPECT_EQ(store().GetInt("autoStep", -1), 0);
    // One notification for each of the four Add calls above, including AddSwap(0) and
    // AddAutoStep(-1), which leave their balances at 0.
    EXPECT_EQ(notified, 4) << "also when the value does not change";

    // The balance is 0 here, so this grant lands exactly on the maximum and the next 10 would
    // overflow 32 bits.
    d.AddCoin(INT32_MAX);
    d.AddCoin(10);
    EXPECT_EQ(d.coin, INT32_MAX) << "a huge grant must not wrap to a negative balance";
}

TEST_F(DataCenterTest, SettersWriteButDoNotNotify)
{
    auto& d = Fresh();
    d.SetSkin(2);
    d.SetLevel(5);
    d.SetVolume(false);
    d.SetVibration(false);
    // Unlike the Add operations, these four setters leave listeners uninformed; code that needs a
    // refresh after them has to trigger it itself.
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(store().GetInt("skin", -1), 2);
    EXPECT_EQ(store().GetInt("level", -1), 5);
    EXPECT_EQ(store().GetInt("volumeOn", -1), 0);
    EXPECT_EQ(store().GetInt("vibrationOn", -1), 0);
}

TEST_F(DataCenterTest, PuzzleRecordIsCreatedInMemoryAndWrittenOnSave)
{
    auto& d = Fresh();
    Puzzle& p = d.GetPuzzle(4);
    EXPECT_EQ(p.id, 4);
    EXPECT_EQ(d.PuzzleCount(), 1);
    EXPECT_FALSE(store().HasKey("ipuzzle"));
    EXPECT_EQ(&d.GetPuzzle(4), &p) << "found, not created twice";
    // The reference is to the record itself, so SavePuzzle writes this 2 without any further call.
    p.g = 2;
    d.SavePuzzle();
    EXPECT_EQ(store().GetString("ipuzzle"), R"({"puzzles":[{"id":4,"g":2,"cp":false}]})");
}

TEST_F(DataCenterTest, TaskRecordsAndReset)
{
    auto& d = Fresh();
    d.GetTaskProgress(1).pg = 3;
    d.SaveTask();
    EXPECT_EQ(store().GetString("taskdata"), R"({"tasks":[{"id":1,"pg":3,"gt":false}]})");
    // The reset reaches the store at once, with no SaveTask: the key stays and holds an empty
    // list.
    d.TaskReset();
    EXPECT_TRUE(d.taskDatas.tasks.empty());
    EXPECT_EQ(store().GetString("taskdata"), R"({"tasks":[]})");
}

TEST_F(DataCenterTest, UnreadableStoredJsonIsTreatedAsAbsentAndKept)
{
    // This text breaks off in the middle of a record, while the task text below is valid JSON with
    // a string where a list belongs. Both kinds of damage end the same way, with an empty list and
    // a log line.
    const std::string damaged = R"({"puzzles":[{"id":0,"g":)";
    store().SetString("ipuzzle", damaged);
    store().SetString("taskdata", R"({"tasks":"oops"})");
    test::LogCapture log;
    auto& d = Fresh();
    EXPECT_TRUE(d.ipuzzles.puzzles.empty());
    EXPECT_TRUE(d.taskDatas.tasks.empty());
    EXPECT_TRUE(log.Contains("挑战进度：" + damaged));
    EXPECT_TRUE(log.Contains("\"ipuzzle\" cannot be read"));
    EXPECT_TRUE(log.Contains("\"taskdata\" cannot be read"));
    EXPECT_EQ(store().GetString("ipuzzle"), damaged) << "not overwritten until the game saves it";
}

TEST_F(DataCenterTest, DeeplyNestedStoredJsonIsRefusedWithOneLine)
{
    // The brackets balance, so it is the depth of 100,000 and not a syntax error that gets the
    // text refused. A reader that recursed without a limit could run out of stack on it.
    const std::string deep = "{\"puzzles\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    store().SetString("ipuzzle", deep);
    test::LogCapture log;
    auto& d = Fresh();
    EXPECT_TRUE(d.ipuzzles.puzzles.empty());
    EXPECT_TRUE(log.Contains("\"ipuzzle\" cannot be read (nested deeper than 64 levels)"));
}

TEST_F(DataCenterTest, StoredNumbersAreClampedWhenReadWithOneLineEach)
{
    struct Case {
        const char* key;
        std::int32_t stored, read;
    };
    // Each row is a key, the stored number and the number expected after loading. Level is held
    // between 0 and 1,000,000; coin has no lower ceiling than INT32_MAX, so that value passes
    // unchanged, as does the ordinary 7.
    const Case cases[] = {{"level", INT32_MAX, 1'000'000}, {"level", -4, 0},  {"coin", -30, 0},
                          {"coin", INT32_MAX, INT32_MAX},  {"skin", -1, 0},   {"swap", INT32_MIN, 0},
                          {"autoStep", 7, 7},              {"ticket", -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        store().DeleteAll();
        store().SetInt(c.key, c.stored);
        // A new capture for each row, opened before the load, so the count below covers this row
        // alone.
        test::LogCapture log;
        auto& d = Fresh();
        const std::int32_t read = std::string(c.key) == "level"    ? d.level
                                  : std::string(c.key) == "coin"   ? d.coin
                                  : std::string(c.key) == "skin"   ? d.skin
                                  : std::string(c.key) == "swap"   ? d.swap
                                  : std::string(c.key) == "ticket" ? d.ticket
                                                                   : d.autoStep;
        EXPECT_EQ(read, c.read);
        // Exactly one line when loading changed the number and none when it did not, so valid
        // values stay quiet.
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                [](const std::string& l) { return l.find("out of range") != std::string::npos; }),
                  c.read == c.stored ? 0 : 1);
    }
    // Numbers inside the JSON records are clamped on loading as well: g to between 0 and 100,000,
    // and pg to 1,000,000,000, which leaves 1,147,483,647 before overflow.
    store().DeleteAll();
    store().SetString("ipuzzle", R"({"puzzles":[{"id":0,"g":-5,"cp":false},{"id":1,"g":2147483647,"cp":false}]})");
    store().SetString("taskdata", R"({"tasks":[{"id":1,"pg":2147483647,"gt":false}]})");
    auto& d = Fresh();
    EXPECT_EQ(d.ipuzzles.puzzles[0].g, 0);
    EXPECT_EQ(d.ipuzzles.puzzles[1].g, 100'000);
    EXPECT_EQ(d.taskDatas.tasks[0].pg, 1'000'000'000) << "room left to count on";
}

TEST_F(DataCenterTest, SkinUnlockTextAppendsAndMatchesWholeEntries)
{
    auto& d = Fresh();
    d.SetSkinUnlock(3, true);
    EXPECT_EQ(store().GetString("skinunlock"), "0=3=");
    EXPECT_TRUE(d.IsSkinUnlocked(3));
    d.SetSkinUnlock(11, true);
    // The text is now "0=3=11=", and a plain search for "1=" would hit the tail of "11=".
    EXPECT_FALSE(d.IsSkinUnlocked(1)) << "11= is not an entry for skin 1";
    // Unlocking a skin twice appends a second entry. Locking it must therefore remove every copy:
    // dropping just one "3=" would leave the skin unlocked.
    d.SetSkinUnlock(3, true);
    EXPECT_EQ(d.skinunlock, "0=3=11=3=");
    d.SetSkinUnlock(3, false);
    EXPECT_EQ(d.skinunlock, "0=11=");
    EXPECT_EQ(store().GetString("skinunlock"), "0=11=");
}

// Each kind of prop lands in its own balance and stored key, and in no other.
TEST_F(DataCenterTest, APropIsPaidIntoItsOwnBalanceOnly)
{
    // The pointer to member lets one loop read the field and its stored key as a pair.
    struct Balance {
        std::int32_t DataCenter::*field;
        const char* key;
    };
    const Balance balances[] = {{&DataCenter::coin, "coin"},
                                {&DataCenter::ticket, "ticket"},
                                {&DataCenter::swap, "swap"},
                                {&DataCenter::autoStep, "autoStep"}};
    // Must keep the same order as balances, because the loop uses one index for both arrays.
    const Config::PropType kinds[] = {Config::PropType::Coin, Config::PropType::Ticket, Config::PropType::Swap,
                                      Config::PropType::AutoStep};
    for (std::size_t paid = 0; paid < std::size(kinds); ++paid) {
        SCOPED_TRACE(balances[paid].key);
        // Clearing the store and loading again keeps the 7 paid in one round out of the next.
        store().DeleteAll();
        auto& d = Fresh();
        std::vector<std::int32_t> before;
        for (const Balance& b : balances) {
            before.push_back(d.*b.field);
        }
        d.AddProp(kinds[paid], 7);
        for (std::size_t i = 0; i < std::size(balances); ++i) {
            const std::int32_t expected = before[i] + (i == paid ? 7 : 0);
            EXPECT_EQ(d.*balances[i].field, expected) << balances[i].key;
            if (i == paid) {
                EXPECT_EQ(store().GetInt(balances[i].key, -1), expected) << balances[i].key;
            }
        }
    }
}

TEST_F(DataCenterTest, APropOfNoKnownKindPaysNothingAndSaysSo)
{
    auto& d = Fresh();
    const int coin = d.coin, ticket = d.ticket, swap = d.swap, autoStep = d.autoStep;
    test::LogCapture log;
    // The cast makes a value outside the kinds AddProp pays, as a bad number in data could.
    d.AddProp(static_cast<Config::PropType>(7), 5);
    EXPECT_EQ(std::tie(d.coin, d.ticket, d.swap, d.autoStep), std::tie(coin, ticket, swap, autoStep));
    EXPECT_TRUE(log.Contains("no prop of kind 7; nothing is paid"));
}
