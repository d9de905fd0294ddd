/*
 * Tests which folder is chosen for the game's data and that it is made when needed. The choice
 * goes from an explicit override to XDG_DATA_HOME and then to HOME. Both variables belong to the
 * whole process, so the fixture saves them before a test and puts them back after it.
 */
#include "engine/platform/DataDir.h"

#include "LogCapture.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

namespace tw {
namespace {

using test::LogCapture;
using test::TempDir;

class DataDirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            // The optional tells an unset variable from an empty one, and the text is copied
            // because a later setenv may invalidate getenv's pointer.
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override
    {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(DataDirTest, OverrideThenXdgThenHome)
{
    ::setenv("XDG_DATA_HOME", "/xdg", 1);
    ::setenv("HOME", "/home/player", 1);
    // An override is used as given, without the application name that the other two cases append.
    EXPECT_EQ(ResolveDataDir("/given", "twistwork"), "/given");
    EXPECT_EQ(ResolveDataDir({}, "twistwork"), "/xdg/twistwork");
    ::setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(ResolveDataDir({}, "twistwork"), "/home/player/.local/share/twistwork");
    ::setenv("XDG_DATA_HOME", "relative/path", 1);
    // A relative path is passed over just like an empty value, and the choice falls through to
    // HOME.
    EXPECT_EQ(ResolveDataDir({}, "twistwork"), "/home/player/.local/share/twistwork");
}

TEST_F(DataDirTest, CreatedOnDemand)
{
    TempDir dir;
    EXPECT_TRUE(EnsureDirectory(dir.Path() / "a" / "b"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() / "a" / "b"));
    // A folder that already exists counts as success.
    EXPECT_TRUE(EnsureDirectory(dir.Path() / "a" / "b"));
    dir.Write("file", "x");
    LogCapture log;
    // A plain file holds the name, so no folder can be made there; the failure is both returned
    // and logged.
    EXPECT_FALSE(EnsureDirectory(dir.Path() / "file"));
    EXPECT_TRUE(log.Contains("data dir: cannot create"));
}

} // namespace
} // namespace tw
