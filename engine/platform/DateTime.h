#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

// A local calendar date and time to the second, proleptic Gregorian, years 1 to 9999.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static const DateTime MinValue; // 0001-01-01 00:00:00, the smallest representable date
    static const DateTime MaxValue; // 9999-12-31 23:59:59

    bool IsValid() const;
    // Seconds since MinValue.
    std::int64_t TotalSeconds() const;
    // Out-of-range results stop at MinValue or MaxValue.
    static DateTime FromTotalSeconds(std::int64_t seconds);
    DateTime AddSeconds(std::int64_t seconds) const;

    friend std::int64_t operator-(const DateTime& a, const DateTime& b) { return a.TotalSeconds() - b.TotalSeconds(); }
    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

int DaysInMonth(int year, int month);

// "YYYY-MM-DD HH:MM:SS" (a "T" may stand for the space), as the command line and logs use it.
std::optional<DateTime> ParseIsoDateTime(std::string_view text);
std::string FormatIsoDateTime(const DateTime& value);

} // namespace tw
