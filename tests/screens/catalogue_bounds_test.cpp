/*
 * Checks that catalogue files with numbers or lists beyond their limits are cut on loading and
 * that the log says so. Each case writes one config file into the test's assets, loads it through
 * the same loaders the screens use, and compares the value read with the limit. A captured log
 * must hold the expected text. A second test takes values that lie exactly on the limits and
 * expects them back unchanged and without a log line.
 */
#include "src/profile/CatalogueLimits.h"
#include "src/profile/GameConfig.h"
#include "src/screens/meta/BuyItemView.h"
#include "src/screens/meta/DailyView.h"
#include "src/screens/meta/SpinWheelView.h"
#include "tests/platform/LogCapture.h"
#include "tests/support/GameWorldFixture.h"

#include <functional>
#include <string>

namespace tw::test {
namespace {

class CatalogueBoundsTest : public GameWorldTest {};

// A catalogue repeating one entry `count` times, as {"key":[entry,entry,...]}.
std::string Repeated(const std::string& key, const std::string& entry, int count)
{
    // The entry is pasted in as it stands, so it must be valid JSON. Repeated("skins", "{}", 2)
    // gives {"skins":[{},{}]}, and a count of 0 gives an empty list.
    std::string out = "{\"" + key + "\":[";
    for (int i = 0; i < count; ++i) {
        out += (i ? "," : "") + entry;
    }
    return out + "]}";
}

// Wraps a whole day object as the first day. What Repeated returns is such an object, so the two
// can be nested, as the case with 1000 rewards does.
std::string Daily(const std::string& firstDay) { return R"({"days":[)" + firstDay + "]}"; }

struct BoundCase {
    const char* name;
    const char* file;
    // The complete content of the file, written to `file` just before `read` is called.
    std::string text;
    // Held as a function because the value can't be read while the table is built: the file it
    // comes from is not written until the case's turn.
    std::function<double()> read;
    // A double holds the integers, list sizes and wheel speeds of these cases alike, and 32-bit
    // integers fit it exactly.
    double want;
    // Part of the log line to look for; many cases stop before the text that names the range.
    std::string line;
};

// Every authored number the game adds, doubles or negates is brought into range on reading,
// and every list that becomes one screen item per entry is cut, each with one log line: a day
// of two billion coins doubled, or a price of -2147483648 negated, would wrap the balance.
TEST_F(CatalogueBoundsTest, AuthoredNumbersAndCountsPastTheirBoundsAreCutWithOneLineEach)
{
    // These helpers load anew on each call, so they see the file that is on disk at that moment.
    // They return by value, so the result outlives the temporary catalogue it came from.
    const auto day = [] { return DailyView::Calendar::Load().days[0]; };
    const auto offers = [] { return BuyItemView::LoadOffers(); };
    const auto skins = [] { return GameConfig::Load().iskin.skins; };
    const auto tasks = [] { return GameConfig::Load().itask.tasks; };
    const auto speeds = [] { return SpinWheelView::Speeds::Load(); };
    const std::string task = R"({"index":0,"condition":3,"tType":0,"rType":0,"amount":50})";
    // Both directions are tried. A reward of 2000000000 comes down to 1000000 and one of -5 goes
    // up to 0, whereas a task condition of -7 goes up to 1, its lowest value. Lists keep their
    // first entries, such as 4 of 1000 rewards in a day. For the wheel, one case has just the
    // maximum too high and the other has both speeds too high and reads the minimum.
    const BoundCase cases[] = {
        {"daily reward", "config/daily.json", Daily(R"({"rewards":[{"pType":0,"amount":2000000000}]})"),
         [&] { return day().rewards[0].amount; }, MaxCatalogueReward,
         "config: daily reward 2000000000 is out of range (0 to 1000000), using 1000000"},
        {"negative daily reward", "config/daily.json", Daily(R"({"rewards":[{"pType":0,"amount":-5}]})"),
         [&] { return day().rewards[0].amount; }, 0, "config: daily reward -5 is out of range"},
        {"daily rewards in a day", "config/daily.json", Daily(Repeated("rewards", R"({"pType":0,"amount":1})", 1000)),
         [&] { return static_cast<double>(day().rewards.size()); }, MaxDayRewards,
         "config: a day of config/daily has 1000 entries, keeping the first 4"},
        {"shop price", "config/shop.json", R"({"swapList":[{"num":3,"price":-2147483648}]})",
         [&] { return offers().swapList[0].price; }, 0, "config: shop price -2147483648 is out of range"},
        {"shop count", "config/shop.json", R"({"autoList":[{"num":2000000000,"price":5}]})",
         [&] { return offers().autoList[0].num; }, MaxCatalogueReward, "config: shop offer count 2000000000"},
        {"shop offers", "config/shop.json", Repeated("swapList", R"({"num":1,"price":1})", 50),
         [&] { return static_cast<double>(offers().swapList.size()); }, MaxShopOffers,
         "config: an offer list of config/shop has 50 entries, keeping the first 8"},
        {"coin skin price", "config/skins.json", R"({"skins":[{"index":0,"unlockType":2,"condition":-2147483648}]})",
         [&] { return skins()[0].condition; }, 0, "config: skin condition -2147483648 is out of range"},
        {"skins", "config/skins.json", Repeated("skins", R"({"index":0})", 500),
         [&] { return static_cast<double>(skins().size()); }, MaxCatalogueSkins,
         "config: config/skins has 500 entries, keeping the first 100"},
        {"task reward", "config/tasks.json", Repeated("tasks", R"({"condition":3,"amount":2000000000})", 1),
         [&] { return tasks()[0].amount; }, MaxCatalogueReward, "config: task reward 2000000000 is out of range"},
        {"task condition", "config/tasks.json", Repeated("tasks", R"({"condition":-7,"amount":5})", 1),
         [&] { return tasks()[0].condition; }, 1, "config: task condition -7 is out of range"},
        {"tasks", "config/tasks.json", Repeated("tasks", task, 20000),
         [&] { return static_cast<double>(tasks().size()); }, MaxCatalogueTasks,
         "config: config/tasks has 20000 entries, keeping the first 100"},
        {"wheel speed", "config/spinwheel.json", R"({"minSpeedOfAnimation":300,"maxSpeedOfAnimation":1e38})",
         [&] { return speeds().maxSpeedOfAnimation; }, SpinWheelView::Speeds::MaxSpeed,
         "config: config/spinwheel speed 1e+38 is above 1440, using 1440"},
        {"both wheel speeds", "config/spinwheel.json", R"({"minSpeedOfAnimation":1e38,"maxSpeedOfAnimation":1e38})",
         [&] { return speeds().minSpeedOfAnimation; }, SpinWheelView::Speeds::MaxSpeed,
         "config: config/spinwheel speed 1e+38 is above 1440, using 1440"},
    };
    for (const BoundCase& c : cases) {
        // Names the case in a failure message, as all of them run in one test and a failed
        // expectation does not stop the loop.
        SCOPED_TRACE(c.name);
        assets.Write(c.file, c.text);
        // A new capture for each case, placed before the read, so lines logged for earlier cases
        // are not counted.
        LogCapture log;
        EXPECT_EQ(c.read(), c.want);
        int lines = 0;
        for (const std::string& line : log.lines) {
            // The comparison adds 1 for a line that contains the text and 0 for one that does not.
            lines += line.find(c.line) != std::string::npos;
        }
        EXPECT_GE(lines, 1) << "no line naming it";
        // Removed before the next case, so that it is loaded without leftovers: skins and tasks,
        // for one, both come from GameConfig::Load, and a bad file left behind could add its own
        // lines to the log.
        std::filesystem::remove(assets.Path() / c.file);
    }
}

// What the shipped catalogues author is inside every bound: no line, nothing moved.
TEST_F(CatalogueBoundsTest, NumbersInsideTheBoundsAreKeptWithoutALine)
{
    // The limits themselves are allowed values: 1000000 and 0 for rewards, 1000000 for a price and
    // 1440 for the wheel. A check that refused the limit itself would fail here.
    assets.Write("config/daily.json", Daily(R"({"rewards":[{"pType":0,"amount":1000000},{"pType":2,"amount":0}]})"));
    assets.Write("config/shop.json", R"({"swapList":[{"num":3,"price":1000000}]})");
    assets.Write("config/spinwheel.json", R"({"minSpeedOfAnimation":300,"maxSpeedOfAnimation":1440})");
    // Spans all three loads below, so a complaint from one of them is caught by the last two
    // checks.
    LogCapture log;
    EXPECT_EQ(DailyView::Calendar::Load().days[0].rewards[0].amount, 1'000'000);
    EXPECT_EQ(BuyItemView::LoadOffers().swapList[0].price, 1'000'000);
    EXPECT_EQ(SpinWheelView::Speeds::Load().maxSpeedOfAnimation, 1440);
    EXPECT_FALSE(log.Contains("out of range"));
    EXPECT_FALSE(log.Contains("is above"));
}

} // namespace
} // namespace tw::test
