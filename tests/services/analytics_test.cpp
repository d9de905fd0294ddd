/*
 * Checks what reaches the analytics sink and how the local sink stores it. The first tests raise
 * advert events by hand, or play a whole advert, and read back the revenue event made from them.
 * The parameterised test feeds finished levels to the reporter and follows the highest milestone
 * through the preferences. The later tests mostly put a LocalAnalytics on a temporary folder and
 * compare its file with the events it holds in memory. Tests that involve adverts call
 * StartServices before raising or showing anything.
 */
#include "tests/services/AdsFixture.h"

#include "engine/platform/Inspector.h"

#include <sstream>

namespace tw::test {
namespace {

using AnalyticsTest = ServicesTest;

TEST_F(AnalyticsTest, AnEcpmOf2Point5ReportsItTimesTheFloatThousandthInUsd)
{
    StartServices();
    ads->Events(AdFormat::Rewarded).rewardEarned.Raise("reward", {{"ecpm", "2.5"}, {"adSourceName", "Mint"}, {"format", "REWARDED"}});
    auto sent = Sent("af_ad_revenue_custom");
    ASSERT_EQ(sent.size(), 1u);
    // The revenue is ecpm / 1000 with 0.001f widened to double: 2.5 * 0.0010000000474974513 gives
    // the digits below, where a double 0.001 would give 0.0025. The comparison also fixes the
    // order of the pairs, which another test reads by position.
    AnalyticsParams expected{{"af_currency", "USD"},
                             {"af_revenue", "0.0025000001187436283"},
                             {"ad_network_name", "Mint"},
                             {"ad_format", "REWARDED"}};
    EXPECT_EQ(sent[0].params, expected);
}

TEST_F(AnalyticsTest, AnImpressionWithoutAReadableEcpmIsNotReported)
{
    StartServices();
    // "2.5x" begins with a good number, so the whole text has to parse. "nan" and "inf" are
    // accepted by the standard number parsers and need a check of their own.
    for (const char* ecpm : {"", "abc", "2.5x", "nan", "inf"}) {
        ads->Events(AdFormat::Interstitial).impression.Raise("insert", {{"ecpm", ecpm}, {"adSourceName", "Mint"}, {"format", "INTER"}});
    }
    // Here the ecpm key is absent rather than empty.
    ads->Events(AdFormat::AppOpen).impression.Raise("open", {{"adSourceName", "Mint"}, {"format", "APPOPEN"}});
    EXPECT_TRUE(Sent("af_ad_revenue_custom").empty());
    // A readable value at the end proves that the listener was connected, so the empty result
    // above means something.
    ads->Events(AdFormat::AppOpen).impression.Raise("open", {{"ecpm", "4"}, {"adSourceName", "Mint"}, {"format", "APPOPEN"}});
    EXPECT_EQ(Sent("af_ad_revenue_custom").size(), 1u);
}

TEST_F(AnalyticsTest, AWatchedVideoReportsTheLocalProvidersRevenue)
{
    StartServices();
    AdManager::ShowReward([] {});
    Engine::Get().StepSeconds(2);
    auto sent = Sent("af_ad_revenue_custom");
    ASSERT_EQ(sent.size(), 1u);
    // Positions follow the order of the revenue event: 2 is the network name, 3 the format.
    EXPECT_EQ(sent.back().params[3].second, "REWARDED");
    EXPECT_EQ(sent.back().params[2].second, "Local");
}

// A run of wins, the events it must send in order, and the level kept in the preferences before
// and after it.
struct MilestoneCase {
    int storedBefore; // -1: never reported
    std::vector<int> wins;
    std::vector<std::string> events;
    int storedAfter;
};

class MilestoneTest : public ServicesTest, public ::testing::WithParamInterface<MilestoneCase> {};

TEST_P(MilestoneTest, EachMilestoneIsSentOnceAndNeverAfterAHigherOne)
{
    const MilestoneCase& c = GetParam();
    // With -1 the key stays absent, which is a different start from a stored 0.
    if (c.storedBefore >= 0) {
        Prefs::Instance().SetInt("reportLevel", c.storedBefore);
    }
    for (int level : c.wins) {
        AnalyticsReporter::Report_Chapter(level);
    }
    std::vector<std::string> names;
    for (const auto& event : analytics->Sent()) {
        names.push_back(event.event);
        ASSERT_EQ(event.params, (AnalyticsParams{{"af_level_achieved", event.event}}));
    }
    EXPECT_EQ(names, c.events);
    // The default of -1 tells "never written" from a stored level, so a win at 3 must leave no key
    // behind.
    EXPECT_EQ(Prefs::Instance().GetInt("reportLevel", -1), c.storedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Wins, MilestoneTest,
    ::testing::Values(MilestoneCase{-1, {3}, {}, -1}, MilestoneCase{-1, {4, 4}, {"level_4"}, 4},
                      MilestoneCase{-1, {4, 2}, {"level_4"}, 4},
                      MilestoneCase{-1, {1, 2, 3, 4, 5, 6}, {"level_2", "level_4", "level_5"}, 5},
                      // "/1/" is not in the list even though "/10/" starts with it.
                      MilestoneCase{-1, {1, 0, -2, 41}, {}, -1}, MilestoneCase{10, {8, 12}, {"level_12"}, 12},
                      MilestoneCase{-1, {40}, {"level_40"}, 40}),
    // "Wins4_2" or, with a milestone stored before, "After10Wins8_12"; "m" stands for minus.
    [](const auto& param) {
        // Test names may hold only letters, digits and underscores and must be unique, so -2 is
        // written m2: {1, 0, -2, 41} becomes "Wins1_0_m2_41".
        std::string name = param.param.storedBefore >= 0 ? "After" + std::to_string(param.param.storedBefore) : "";
        name += "Wins";
        for (std::size_t i = 0; i < param.param.wins.size(); ++i) {
            const int level = param.param.wins[i];
            name += (i ? "_" : "") + std::string(level < 0 ? "m" : "") + std::to_string(level < 0 ? -level : level);
        }
        return name;
    });

TEST_F(AnalyticsTest, EveryEventIsOneJsonLineInTheDataFolder)
{
    TempDir data;
    // The "nested" folder does not exist yet, so the sink has to create it. Install takes
    // ownership, hence the pointer fetched from Installed below.
    AnalyticsSink::Install(std::make_unique<LocalAnalytics>(data.Path() / "nested"));
    auto* log = LocalAnalytics::Installed();
    log->SendEvent("level_2", {{"af_level_achieved", "level_2"}});
    log->SendEvent("af_ad_revenue_custom", {{"af_currency", "USD"}, {"af_revenue", "0.5"}});

    std::istringstream file(data.Read("nested/analytics.jsonl"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], R"({"event":"level_2","params":{"af_level_achieved":"level_2"},"time":"2024-03-05 10:20:30"})");
    EXPECT_EQ(lines[1],
              R"({"event":"af_ad_revenue_custom","params":{"af_currency":"USD","af_revenue":"0.5"},"time":"2024-03-05 10:20:30"})");
    EXPECT_EQ(log->Dump()[1], json::Value::parse(lines[1]));
}

// The event file once grew without end and filled a small disk, so that saves failed.
TEST_F(AnalyticsTest, TheEventFileIsCappedAndLeavesTheRoomASaveNeeds)
{
    struct Case {
        const char* name;
        bool oldIsFolder;
        // Bytes that must stay free on the disk; a reserve that cannot be met stops the writing.
        std::uintmax_t reserve;
        bool lastWritten;
    };
    for (const Case& c :
         {Case{"an old file to replace", false, 0, true}, Case{"an old copy that is a folder", true, 0, true},
          Case{"a reserve larger than any disk", false, UINTMAX_MAX / 2, false}}) {
        SCOPED_TRACE(c.name);
        TempDir data;
        if (c.oldIsFolder) {
            // A folder holding the old copy's name cannot be replaced by simply renaming a file
            // over it.
            std::filesystem::create_directories(data.Path() / "analytics.jsonl.1");
        }
        AnalyticsSink::Install(std::make_unique<LocalAnalytics>(data.Path(), c.reserve));
        auto* log = LocalAnalytics::Installed();
        const std::string padding(900, 'p');
        // 600 events of more than 900 bytes are over 540,000 bytes, past the 524,288 of 512 KB, so
        // the limit is reached at least once.
        for (int i = 0; i < 600; ++i) { // past 512 KB
            log->SendEvent("level_2", {{"pad", padding}});
        }
        log->SendEvent("last", {});
        const auto file = data.Path() / LocalAnalytics::FileName;
        // With a reserve that cannot be met there may be no file at all.
        if (std::filesystem::exists(file)) {
            // The extra 1024 bytes leave room for one padded line beyond the limit.
            EXPECT_LE(std::filesystem::file_size(file), LocalAnalytics::FileLimit + 1024);
        }
        EXPECT_EQ(data.Read(LocalAnalytics::FileName).find("\"event\":\"last\"") != std::string::npos, c.lastWritten);
        EXPECT_EQ(log->Sent().size(), 601u) << "every event kept in memory";
    }
}

TEST_F(AnalyticsTest, ALogThatCannotBeWrittenKeepsTheEventsInMemory)
{
    TempDir data;
    // A plain file at the folder's path makes creating the folder fail, so no log can be opened
    // beneath it.
    data.Write("blocked", "a file where the folder should be");
    AnalyticsSink::Install(std::make_unique<LocalAnalytics>(data.Path() / "blocked"));
    auto* log = LocalAnalytics::Installed();
    log->SendEvent("level_2", {{"af_level_achieved", "level_2"}});
    EXPECT_EQ(log->Sent().size(), 1u);
}

TEST_F(AnalyticsTest, TheReporterStartsTheServiceAndTheDumpListsWhatWasSent)
{
    StartServices();
    EXPECT_TRUE(analytics->started());
    AnalyticsReporter::Report_Chapter(2);
    json::Value dump = *Inspector::ReadSection("analytics");
    ASSERT_FALSE(dump.empty());
    // Looking at the last entry keeps the test independent of anything sent during the start.
    EXPECT_EQ(dump.back()["event"], "level_2");
}

} // namespace
} // namespace tw::test
