/*
 * Converts calendar fields to a count of seconds since 0001-01-01 and back, so that date
 * arithmetic is done on one integer. AddSeconds goes through both directions, and FromTotalSeconds
 * keeps the result within the representable range. The counting relies on valid fields, since the
 * month indexes a table unchecked; the ISO parser therefore tests IsValid before it hands a value
 * out.
 */
#include "engine/platform/DateTime.h"

#include "engine/core/Format.h"
#include "engine/platform/TextScan.h"

namespace tw {
namespace {

constexpr std::int64_t SecondsPerDay = 86400;

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days from 0001-01-01 to the given date (which is valid).
std::int64_t DayNumber(int year, int month, int day)
{
    // Days before each month in a common year; the leap day is added separately below.
    static constexpr int before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    std::int64_t y = year - 1;
    // The divisions count the leap days of the finished years. For 2024-03-05, y is 2023: 738395 +
    // 505 - 20 + 5 + 59 + 4 = 738948, and the leap day of 2024 makes it 738949.
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + before[month - 1] + (day - 1);
    if (month > 2 && IsLeap(year)) {
        ++days;
    }
    return days;
}

} // namespace

const DateTime DateTime::MinValue{1, 1, 1, 0, 0, 0};
const DateTime DateTime::MaxValue{9999, 12, 31, 23, 59, 59};

int DaysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        // No day fits a month of 0 days, and the table is not read out of bounds.
        return 0;
    }
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

bool DateTime::IsValid() const
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

std::int64_t DateTime::TotalSeconds() const
{
    return DayNumber(year, month, day) * SecondsPerDay + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromTotalSeconds(std::int64_t seconds)
{
    // Negative totals must stop here, as division and remainder below would give negative fields.
    if (seconds <= 0) {
        return MinValue;
    }
    if (seconds >= MaxValue.TotalSeconds()) {
        return MaxValue;
    }
    std::int64_t days = seconds / SecondsPerDay;
    std::int64_t rest = seconds % SecondsPerDay;
    DateTime out;
    out.hour = static_cast<int>(rest / 3600);
    out.minute = static_cast<int>(rest / 60 % 60);
    out.second = static_cast<int>(rest % 60);
    // Whole 400-year cycles first, then walk the few remaining years and months.
    constexpr std::int64_t daysPer400 = 146097;
    out.year = 1 + static_cast<int>(days / daysPer400) * 400;
    days %= daysPer400;
    // Cycles start in year 1, 401, 801 and so on, so fewer than 400 steps remain. Day 738949 is 5
    // cycles (year 2001) and 8464 days; 23 years take 8400, leaving 64 in 2024, and January and
    // February take 60, which gives March 5.
    while (days >= (IsLeap(out.year) ? 366 : 365)) {
        days -= IsLeap(out.year) ? 366 : 365;
        ++out.year;
    }
    out.month = 1;
    while (days >= DaysInMonth(out.year, out.month)) {
        days -= DaysInMonth(out.year, out.month);
        ++out.month;
    }
    out.day = 1 + static_cast<int>(days);
    return out;
}

DateTime DateTime::AddSeconds(std::int64_t seconds) const { return FromTotalSeconds(TotalSeconds() + seconds); }

std::optional<DateTime> ParseIsoDateTime(std::string_view text)
{
    TextScan scan(text);
    DateTime out;
    // Field widths are fixed, so "2024-3-5 10:00:00" is refused, and so are surrounding spaces.
    bool ok = scan.Number(out.year, 4, 4) && scan.Char('-') && scan.Number(out.month, 2, 2) && scan.Char('-') &&
              scan.Number(out.day, 2, 2) && (scan.Char(' ') || scan.Char('T')) && scan.Number(out.hour, 2, 2) &&
              scan.Char(':') && scan.Number(out.minute, 2, 2) && scan.Char(':') && scan.Number(out.second, 2, 2) &&
              scan.AtEnd();
    if (!ok || !out.IsValid()) {
        return std::nullopt;
    }
    return out;
}

std::string FormatIsoDateTime(const DateTime& value)
{
    return Format("{0:0000}-{1:00}-{2:00} {3:00}:{4:00}:{5:00}", value.year, value.month, value.day, value.hour,
                  value.minute, value.second);
}

} // namespace tw
