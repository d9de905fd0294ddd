/*
 * Checks how GameConfig::Load builds the configuration from JSON files under config/. Load takes
 * no path and reads through the shared Resources instance, so the fixture points that instance at
 * a temporary folder and puts the old root back afterwards. A missing or malformed file gives the
 * defaults and a log line, while a number out of range is clamped by itself and the rest of the
 * file still counts.
 */
#include "src/profile/GameConfig.h"

#include "engine/platform/Resources.h"
#include "tests/platform/LogCapture.h"
#include "tests/platform/TempDir.h"

#include <gtest/gtest.h>

using namespace tw;

namespace {

class GameConfigTest : public ::testing::Test {
protected:
    // The old root has to be read before SetRoot replaces it.
    void SetUp() override { saved_ = Resources::Instance().Root(); Resources::Instance().SetRoot(dir.Path()); }
    // This runs before the members are destroyed, so the shared instance stops using dir while dir
    // still exists.
    void TearDown() override { Resources::Instance().SetRoot(saved_); }
    test::TempDir dir;

private:
    std::filesystem::path saved_;
};

} // namespace

TEST_F(GameConfigTest, MissingFilesGiveTheCodeDefaults)
{
    test::LogCapture log;
    GameConfig config = GameConfig::Load();
    EXPECT_EQ(config.tunables.MaxLevel, 1);
    EXPECT_EQ(config.tunables.NormalTimeOut, 5);
    EXPECT_EQ(config.tunables.GameOverTime, 12);
    EXPECT_EQ(config.tunables.AutoStepTime, 15);
    EXPECT_EQ(config.tunables.ReviewCount, 1);
    ASSERT_EQ(config.iskin.skins.size(), 1u);
    EXPECT_EQ(config.iskin.skins[0].index, 0);
    EXPECT_TRUE(log.Contains("config/tunables not found"));
}

TEST_F(GameConfigTest, FileOverridesOnlyTheMembersItNames)
{
    dir.Write("config/tunables.json", R"({"MaxLevel":40,"GameOverTime":8})");
    dir.Write("config/tasks.json", R"({"tasks":[{"index":2,"condition":3,"tType":4,"rType":2,"amount":1,"desc":"TaskProp"}]})");
    GameConfig config = GameConfig::Load();
    EXPECT_EQ(config.tunables.MaxLevel, 40);
    EXPECT_EQ(config.tunables.GameOverTime, 8);
    // The file doesn't name this member, so it keeps its default of 20.
    EXPECT_EQ(config.tunables.CoinNormalAdd, 20);
    ASSERT_EQ(config.itask.tasks.size(), 1u);
    // The file stores plain numbers, 4 for Prop and 2 for Swap, so renumbering either enum would
    // change what existing files mean.
    EXPECT_EQ(config.itask.tasks[0].tType, ITask::TaskType::Prop);
    EXPECT_EQ(config.itask.tasks[0].rType, ITask::RewardType::Swap);
}

TEST_F(GameConfigTest, MalformedFileIsALogLineAndDefaults)
{
    // This file is valid JSON with a wrong type, the next is not JSON at all. Each falls back
    // separately and logs its own line.
    dir.Write("config/tunables.json", R"({"MaxLevel":"forty"})");
    dir.Write("config/skins.json", "{not json");
    test::LogCapture log;
    GameConfig config = GameConfig::Load();
    EXPECT_EQ(config.tunables.MaxLevel, 1);
    EXPECT_EQ(config.iskin.skins.size(), 1u);
    EXPECT_TRUE(log.Contains("config/tunables is malformed ($.MaxLevel: expected an integer"));
    EXPECT_TRUE(log.Contains("config/skins is malformed"));
}

TEST_F(GameConfigTest, TunablesOutsideTheirRangeAreClampedWithOneLineEach)
{
    // 35791395 is the smallest number of minutes whose seconds overflow 32 bits: times 60 it is
    // 2,147,483,700, just over 2,147,483,647.
    dir.Write("config/tunables.json",
              R"({"MaxLevel":0,"NormalTimeOut":35791395,"GameOverTime":-1,"ReviewCount":2147483647,"CoinNormalAdd":2147483647})");
    test::LogCapture log;
    Tunables t = GameConfig::Load().tunables;
    EXPECT_EQ(t.MaxLevel, 1);
    EXPECT_EQ(t.NormalTimeOut, 24 * 60) << "minutes times 60 stays far from overflow";
    EXPECT_EQ(t.GameOverTime, 1);
    EXPECT_EQ(t.ReviewCount, 100);
    EXPECT_EQ(t.CoinNormalAdd, 1'000'000) << "five times a reward still fits";
    EXPECT_EQ(t.AutoStepTime, 15);
    int lines = 0;
    for (const auto& l : log.lines) {
        // Adds 1 only when both texts are in the same line. The five members in the file give five
        // lines; AutoStepTime, absent from it, gives none.
        lines += l.find("config: tunable") != std::string::npos && l.find("out of range") != std::string::npos;
    }
    EXPECT_EQ(lines, 5);
    EXPECT_TRUE(log.Contains("config: tunable NormalTimeOut 35791395 is out of range (1 to 1440), using 1440"));
}
