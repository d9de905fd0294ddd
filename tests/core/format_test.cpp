/*
 * Checks the text helpers Format and ReplaceAll against tables of exact results. The Format cases
 * go from well-formed holes, through holes that cannot be filled, to widths beyond the bound. For
 * those last ones the log is captured too, since a cut must show both in the text and as a single
 * line.
 */
#include "engine/core/Format.h"

#include "tests/platform/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

using tw::Format;

TEST(FormatTest, HolesTakeTheirArgumentsInTheirFormats)
{
    struct Case {
        std::string got, want;
    };
    // 1.005f is stored slightly below 1.005, so two decimals give "1.00". The sign is not counted
    // in the width: -5 in "00" is "-05".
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
    // Doubled braces come out as single ones and take no argument.
    EXPECT_EQ(Format("{{0}} {0}", 7), "{0} 7");
}

// A translator's hole may ask for any width: past the bound it is cut, with one log line, so
// that "{0:D2000000000}" cannot build a string of gigabytes.
TEST(FormatTest, AWidthOrDecimalsPastTheBoundIsCutWithALogLine)
{
    const std::string zeros100(100, '0');
    struct Case {
        std::string pattern;
        std::string want;
        const char* line;
    };
    // For D the bound covers all the digits, 63 zeros and the 7; for F it covers the decimals
    // alone, 64 after the point. A width of exactly 64 is allowed and logs nothing.
    const Case cases[] = {
        {"{0:D2000000000}", std::string(63, '0') + "7", "format: width 2000000000 is out of range (0 to 64), using 64"},
        {"{0:F2000000000}", "7." + std::string(64, '0'),
         "format: width 2000000000 is out of range (0 to 64), using 64"},
        {"{0:D-5}", "7", "format: width -5 is out of range (0 to 64), using 0"},
        {"{0:" + zeros100 + "}", std::string(63, '0') + "7", "format: width 100 is out of range (0 to 64), using 64"},
        {"{0:D64}", std::string(63, '0') + "7", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern.substr(0, 20));
        // Made anew for each case, so lines from an earlier one are not counted.
        tw::test::LogCapture log;
        EXPECT_EQ(Format(c.pattern, 7), c.want);
        if (c.line) {
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_NE(log.lines[0].find(c.line), std::string::npos) << log.lines[0];
        } else {
            EXPECT_TRUE(log.lines.empty());
        }
    }
}

TEST(FormatTest, ReplaceAllReplacesEachOccurrenceOnceLeftToRight)
{
    struct Case {
        const char* text;
        const char* what;
        const char* with;
        const char* want;
    };
    for (const Case& c : {
             // Inserted text is not searched again, so "{0}" can become "{0}{0}" without looping.
             // In "aaa" the first match uses up two letters and leaves one. An empty search text
             // changes nothing.
             Case{"{0} of {0}", "{0}", "12", "12 of 12"},
             Case{"{0}", "{0}", "{0}{0}", "{0}{0}"},
             Case{"aaa", "aa", "b", "ba"},
             Case{"no holes", "{0}", "x", "no holes"},
             Case{"a\\nb\\n", "\\n", "\n", "a\nb\n"},
             Case{"kept", "", "x", "kept"},
         }) {
        EXPECT_EQ(tw::ReplaceAll(c.text, c.what, c.with), c.want) << c.text;
    }
}
