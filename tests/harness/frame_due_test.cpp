#include "app/FrameDue.h"
#include "engine/backend/Backend.h"

#include <gtest/gtest.h>

#include <limits>

namespace tw {
namespace {

// A page skips the browser's frames in which nothing can change, and plays the first one that
// may: an idle screen must cost nothing, yet a tap, a due routine or a moving picture must not
// wait.
TEST(FrameDueTest, APageFrameIsPlayedOnlyWhenSomethingMayChange)
{
    constexpr double never = std::numeric_limits<double>::infinity();
    constexpr double longest = Backend::MaxIdleSleep;
    struct Case {
        const char* name;
        bool drew;
        double idleSeconds;
        double later; // seconds after the frame
        bool events;
        bool due;
    };
    const Case cases[] = {
        {"a frame that drew is followed at once", true, never, 0, false, true},
        {"an idle screen skips frames", false, never, 0.1, false, false},
        {"an idle screen still keeps game time up with the clock", false, never, longest, false, true},
        {"a routine due soon is not missed", false, 0.05, 0.05, false, true},
        {"nor played early", false, 0.05, 0.03, false, false},
        {"a tap answers in the next frame", false, never, 0.01, true, true},
    };
    for (const Case& c : cases) {
        FrameDue due;
        due.Played(100, c.drew, c.idleSeconds);
        EXPECT_EQ(due.Due(100 + c.later, c.events), c.due) << c.name;
    }
}

} // namespace
} // namespace tw
