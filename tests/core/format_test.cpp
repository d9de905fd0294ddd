#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <string>

using tw::Format;

TEST(FormatTest, HolesTakeTheirArgumentsInTheirFormats)
{
    struct Case {
        std::string got, want;
    };
    for (const Case& c : {
             Case{Format("{0}_{1}", 3, 12), "3_12"},
             Case{Format("{1}{0}", "a", "b"), "ba"},
             Case{Format("{0:00}:{1:00}", 4, 59), "04:59"},
             Case{Format("{0:00}", -5), "-05"},
             Case{Format("{0:D2}:{1:D2}:{2:D2}", 1, 1, 1), "01:01:01"},
             Case{Format("{0:F2}", 1.005f), "1.00"},
             Case{Format("{0:0.0}", 2.26), "2.3"},
             Case{Format("{0}", 0.5f), "0.5"},
             Case{Format("{0}", true), "True"},
             Case{Format("{0}s", 11), "11s"},
         }) {
        EXPECT_EQ(c.got, c.want);
    }
}

TEST(FormatTest, AHoleWithoutAnArgumentOrABadHoleStaysAsWritten)
{
    EXPECT_EQ(Format("{0} {1}", 7), "7 {1}");
    EXPECT_EQ(Format("{x} {0", 7), "{x} {0");
    EXPECT_EQ(Format("{{0}} {0}", 7), "{0} 7");
}
