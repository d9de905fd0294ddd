#include "engine/core/Needed.h"

#include "tests/platform/LogCapture.h"

#include <gtest/gtest.h>

namespace tw::test {
namespace {

struct Jukebox {
    int plays = 0;
};

// A missing service used to be skipped without a word, so a start-up that lost one played on
// with coins unpaid and settings unsaved and nothing in the log said why.
TEST(Needed, AMissingServiceIsNamedInTheLogWithWhatWasSkipped)
{
    LogCapture log;
    Jukebox* none = nullptr;
    EXPECT_EQ(Needed(none, "the song of the day"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    const std::string& line = log.lines[0];
    EXPECT_NE(line.find("no Jukebox: skipped the song of the day"), std::string::npos) << line;
    EXPECT_NE(line.find("needed_test.cpp:"), std::string::npos) << "the place is named: " << line;
}

TEST(Needed, APresentServiceIsHandedBackAndNothingIsLogged)
{
    LogCapture log;
    Jukebox jukebox;
    EXPECT_EQ(Needed(&jukebox, "the song of the day"), &jukebox);
    EXPECT_TRUE(log.lines.empty());
}

TEST(Needed, APlaceThatRunsEveryFrameSaysItOnce)
{
    LogCapture log;
    Jukebox* none = nullptr;
    for (int frame = 0; frame < 3; ++frame) {
        Needed(none, "the frame's song");
    }
    Needed(none, "the song from another place");
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("the frame's song"), std::string::npos);
    EXPECT_NE(log.lines[1].find("another place"), std::string::npos) << "each place has its own line";
}

} // namespace
} // namespace tw::test
