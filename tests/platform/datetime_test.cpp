/*
 * Tests calendar arithmetic, the ISO and culture-dependent date texts, and the game's clock. Dates
 * are checked through their count of seconds from the start of year 1, and formatted texts are
 * parsed again to see that nothing is lost. The clock is state shared by the whole process: it
 * either follows the system or stands at a set time that moves only through Advance.
 */
#include "engine/platform/Clock.h"
#include "engine/platform/Culture.h"
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

TEST(DateTime, SecondsCountFromTheSmallestDate)
{
    EXPECT_EQ(DateTime::MinValue.TotalSeconds(), 0);
    // One day after the start is 24 * 60 * 60 = 86400 seconds.
    EXPECT_EQ((DateTime{1, 1, 2, 0, 0, 0}.TotalSeconds()), 86400);
    // Counted the long way: 1970 years of days, with the Gregorian leap rule.
    EXPECT_EQ((DateTime{1970, 1, 1, 0, 0, 0}.TotalSeconds()), 62135596800LL);
    // The ends of years 400 and 1600 are day 366 of the last year in a 400-year cycle, where
    // dividing days into years easily runs one year too far.
    const DateTime samples[] = {{2024, 2, 29, 23, 59, 59}, {2000, 3, 1, 0, 0, 0}, {1900, 2, 28, 12, 0, 0},
                                {1600, 12, 31, 1, 2, 3},  {400, 12, 31, 0, 0, 0}, {401, 1, 1, 0, 0, 0},
                                DateTime::MinValue,       DateTime::MaxValue};
    for (const auto& value : samples) {
        EXPECT_EQ(DateTime::FromTotalSeconds(value.TotalSeconds()), value) << FormatIsoDateTime(value);
    }
}

TEST(DateTime, ArithmeticCrossesMonthsYearsAndLeapDays)
{
    DateTime spin{2023, 12, 31, 20, 0, 0};
    EXPECT_EQ(spin.AddSeconds(86400), (DateTime{2024, 1, 1, 20, 0, 0}));
    // 2024 is a leap year, so February 28 is followed by the 29th; in 2023 the same step reaches
    // March 1.
    EXPECT_EQ((DateTime{2024, 2, 28, 12, 0, 0}.AddSeconds(86400)), (DateTime{2024, 2, 29, 12, 0, 0}));
    EXPECT_EQ((DateTime{2023, 2, 28, 12, 0, 0}.AddSeconds(86400)), (DateTime{2023, 3, 1, 12, 0, 0}));
    EXPECT_EQ(spin.AddSeconds(86400) - spin, 86400);
    EXPECT_LT(spin, spin.AddSeconds(1));
    // The later date has the smaller month, day and time, so the year must be compared first.
    EXPECT_LT((DateTime{2023, 12, 31, 23, 59, 59}), (DateTime{2024, 1, 1, 0, 0, 0}));
    // Beyond either end the value stops at the end.
    EXPECT_EQ(DateTime::MinValue.AddSeconds(-1), DateTime::MinValue);
    EXPECT_EQ(DateTime::MaxValue.AddSeconds(1), DateTime::MaxValue);
}

TEST(DateTime, Validity)
{
    EXPECT_TRUE((DateTime{2024, 2, 29, 0, 0, 0}.IsValid()));
    // 1900 divides by 100 but not by 400, so it has no February 29. The other rows step just
    // outside the range of one field each.
    const DateTime invalid[] = {{2023, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2024, 13, 1, 0, 0, 0},
                                {2024, 4, 31, 0, 0, 0}, {0, 1, 1, 0, 0, 0},     {2024, 1, 1, 24, 0, 0},
                                {2024, 1, 1, 0, 60, 0}, {2024, 1, 0, 0, 0, 0}};
    for (const auto& value : invalid) {
        EXPECT_FALSE(value.IsValid()) << FormatIsoDateTime(value);
    }
}

TEST(DateTime, IsoTextForTheCommandLine)
{
    // Either a blank or a T may stand between date and time.
    EXPECT_EQ(ParseIsoDateTime("2024-03-05 13:05:09"), (DateTime{2024, 3, 5, 13, 5, 9}));
    EXPECT_EQ(ParseIsoDateTime("2024-03-05T00:00:00"), (DateTime{2024, 3, 5, 0, 0, 0}));
    EXPECT_EQ(FormatIsoDateTime({7, 3, 5, 1, 2, 3}), "0007-03-05 01:02:03");
    // Field widths are fixed, the time is required, and text left over at the end, even one blank,
    // is refused.
    for (const char* bad : {"2024-3-5 13:05:09", "2024-02-30 00:00:00", "2024-03-05", "2024-03-05 13:05:09 ",
                            "2024-03-05 24:00:00", "20240-03-05 13:05:09", ""}) {
        EXPECT_FALSE(ParseIsoDateTime(bad)) << bad;
    }
}

// One moment with the texts expected for it in both cultures.
struct CultureCase {
    DateTime value;
    const char* shortUs;
    const char* generalUs;
    const char* shortCn;
    const char* generalCn;
};

// The hours cover the turns of the 12-hour clock: 0:07 is 12:07 AM, 12:30 stays 12:30 PM and 13:00
// becomes 1:00 PM. Months, days and hours have no leading zero, but the year is padded to four
// digits.
const CultureCase CultureCases[] = {
    {{2024, 3, 5, 0, 7, 9}, "3/5/2024", "3/5/2024 12:07:09 AM", "2024/3/5", "2024/3/5 0:07:09"},
    {{2024, 3, 5, 12, 30, 0}, "3/5/2024", "3/5/2024 12:30:00 PM", "2024/3/5", "2024/3/5 12:30:00"},
    {{2024, 12, 25, 11, 59, 59}, "12/25/2024", "12/25/2024 11:59:59 AM", "2024/12/25", "2024/12/25 11:59:59"},
    {{2024, 10, 1, 13, 0, 0}, "10/1/2024", "10/1/2024 1:00:00 PM", "2024/10/1", "2024/10/1 13:00:00"},
    {{2024, 1, 31, 23, 5, 1}, "1/31/2024", "1/31/2024 11:05:01 PM", "2024/1/31", "2024/1/31 23:05:01"},
    {DateTime::MinValue, "1/1/0001", "1/1/0001 12:00:00 AM", "0001/1/1", "0001/1/1 0:00:00"},
};

TEST(Culture, FormatsAndReadsBackInBothCultures)
{
    for (const auto& c : CultureCases) {
        SCOPED_TRACE(c.generalUs);
        // A short date carries no time of day, so reading it back gives midnight and not the
        // original value.
        DateTime midnight{c.value.year, c.value.month, c.value.day, 0, 0, 0};
        EXPECT_EQ(FormatShortDate(c.value, Culture::EnUS), c.shortUs);
        EXPECT_EQ(FormatGeneral(c.value, Culture::EnUS), c.generalUs);
        EXPECT_EQ(FormatShortDate(c.value, Culture::ZhCN), c.shortCn);
        EXPECT_EQ(FormatGeneral(c.value, Culture::ZhCN), c.generalCn);
        EXPECT_EQ(ParseGeneral(c.generalUs, Culture::EnUS), c.value);
        EXPECT_EQ(ParseGeneral(c.generalCn, Culture::ZhCN), c.value);
        EXPECT_EQ(ParseShortDate(c.shortUs, Culture::EnUS), midnight);
        EXPECT_EQ(ParseShortDate(c.shortCn, Culture::ZhCN), midnight);
    }
}

TEST(Culture, AShortDateNamesItsDayInEitherCulture)
{
    for (const auto& c : CultureCases) {
        SCOPED_TRACE(c.shortUs);
        // No culture is passed: a saved date must still be recognised after the system language
        // has changed.
        EXPECT_TRUE(IsShortDateOf(c.shortUs, c.value));
        EXPECT_TRUE(IsShortDateOf(c.shortCn, c.value));
        EXPECT_FALSE(IsShortDateOf(c.shortUs, c.value.AddSeconds(86400)));
        EXPECT_FALSE(IsShortDateOf(c.shortCn, c.value.AddSeconds(2 * 86400)));
    }
    // An empty text names no day, so it matches no date.
    EXPECT_FALSE(IsShortDateOf("", DateTime{2024, 3, 5, 0, 0, 0}));
}

TEST(Culture, ParsingIsLenientOnlyAboutZerosSpacesAndCase)
{
    // Leading zeros, extra blanks and a lower-case designator are accepted; 01 pm becomes hour 13.
    EXPECT_EQ(ParseGeneral(" 03/05/2024  01:05:09 pm ", Culture::EnUS), (DateTime{2024, 3, 5, 13, 5, 9}));
    EXPECT_EQ(ParseGeneral("2024/03/05 01:05:09", Culture::ZhCN), (DateTime{2024, 3, 5, 1, 5, 9}));
    const std::pair<const char*, Culture> bad[] = {
        {"3/5/2024 13:05:09 PM", Culture::EnUS}, // no 13 on a 12-hour clock
        {"3/5/2024 0:05:09 AM", Culture::EnUS},
        {"3/5/2024 1:05:09", Culture::EnUS},     // the designator is part of the pattern
        {"2/30/2024 1:05:09 AM", Culture::EnUS}, // no such day
        {"2024/3/5 1:05:09 PM", Culture::ZhCN},
        {"3/5/2024 1:05:09 PM", Culture::ZhCN}, // another culture's text
        {"2024/3/5 1:05:09", Culture::EnUS},
        {"3/5/20241:05:09 PM", Culture::EnUS},
        {"3/5/2024 1:05 PM", Culture::EnUS},
        {"", Culture::EnUS},
        {"3/5/2024 1:05:09 PMx", Culture::EnUS},
    };
    for (const auto& [text, culture] : bad) {
        EXPECT_FALSE(ParseGeneral(text, culture)) << text << " in " << CultureName(culture);
    }
    // A short date must end after the year, so a time behind it is an error and is not ignored.
    EXPECT_FALSE(ParseShortDate("3/5/2024 1:05:09 PM", Culture::EnUS));
    // The US order puts the month first, and there is no month 13.
    EXPECT_FALSE(ParseShortDate("13/1/2024", Culture::EnUS));
}

TEST(Culture, ChineseSystemsUseZhCn)
{
    EXPECT_EQ(CultureFor(SystemLanguage::Chinese), Culture::ZhCN);
    EXPECT_EQ(CultureFor(SystemLanguage::English), Culture::EnUS);
    EXPECT_EQ(CultureFor(SystemLanguage::French), Culture::EnUS);
    EXPECT_EQ(CultureFor(SystemLanguage::Unknown), Culture::EnUS);
    EXPECT_STREQ(CultureName(Culture::ZhCN), "zh-CN");
    EXPECT_STREQ(CultureName(Culture::EnUS), "en-US");
}

// Returns to the system clock after each test, because a set time would otherwise leak into the
// tests that follow.
class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::UseSystem(); }
};

TEST_F(ClockTest, SetClockMovesOnlyWithAdvance)
{
    Clock::Set({2024, 3, 5, 23, 59, 58});
    EXPECT_TRUE(Clock::IsSet());
    EXPECT_EQ(Clock::Now(), (DateTime{2024, 3, 5, 23, 59, 58}));
    // 1/60 has no exact binary form, so the sum of sixty steps may miss 1 slightly; it must still
    // count as one whole second.
    for (int i = 0; i < 60; ++i) {
        Clock::Advance(1.0 / 60.0);
    }
    EXPECT_EQ(Clock::Now(), (DateTime{2024, 3, 5, 23, 59, 59}));
    // Ten steps of 0.1 s sum to 0.9999999999999999 in binary floating point.
    Clock::Set({2024, 3, 5, 23, 59, 59});
    for (int i = 0; i < 10; ++i) {
        Clock::Advance(0.1);
    }
    EXPECT_EQ(Clock::Now(), (DateTime{2024, 3, 6, 0, 0, 0}));
    Clock::Set({2024, 3, 5, 23, 59, 59});
    // Now shows whole seconds, but the half is kept: the next 0.5 completes the second and carries
    // over midnight into March 6.
    Clock::Advance(0.5);
    EXPECT_EQ(Clock::Now(), (DateTime{2024, 3, 5, 23, 59, 59}));
    Clock::Advance(0.5);
    EXPECT_EQ(Clock::Now(), (DateTime{2024, 3, 6, 0, 0, 0}));
    Clock::Advance(86400.0);
    EXPECT_EQ(Clock::Now(), (DateTime{2024, 3, 7, 0, 0, 0}));
    // A negative step is ignored, so a set clock does not run backwards.
    Clock::Advance(-100.0);
    EXPECT_EQ(Clock::Now(), (DateTime{2024, 3, 7, 0, 0, 0}));
}

TEST_F(ClockTest, InvalidStartIsRefused)
{
    Clock::Set({2024, 1, 1, 0, 0, 0});
    // February 30 does not exist, so this call is refused and the time set before it stays.
    Clock::Set({2024, 2, 30, 0, 0, 0});
    EXPECT_EQ(Clock::Now(), (DateTime{2024, 1, 1, 0, 0, 0}));
}

TEST_F(ClockTest, SystemClockGivesAValidDate)
{
    // Setting the year 2000 first lets the later check on the year show that the set time is
    // really gone.
    Clock::Set({2000, 1, 1, 0, 0, 0});
    Clock::UseSystem();
    EXPECT_FALSE(Clock::IsSet());
    DateTime now = Clock::Now();
    EXPECT_TRUE(now.IsValid());
    EXPECT_GT(now.year, 2000);
    // The system clock ignores what the frame loop feeds.
    Clock::Advance(1e9);
    // 1e9 seconds are more than 31 years, so an Advance that took effect would show; the margin of
    // two leaves room for a year that turns between the two readings.
    EXPECT_LT(Clock::Now().year, now.year + 2);
}

} // namespace
} // namespace tw
