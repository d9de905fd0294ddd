/*
 * Turns dates into culture text and back. The format functions choose field order and clock style
 * by culture, and the parse functions scan the same patterns in reverse: date, then time, then
 * Finish, which rejects trailing text and impossible dates. The scan helpers fill the caller's
 * value field by field, so after a failure it may be half written and is dropped.
 */
#include "engine/platform/Culture.h"

#include "engine/core/Format.h"
#include "engine/platform/TextScan.h"

namespace tw {
namespace {

bool ScanDate(TextScan& scan, Culture culture, DateTime& out)
{
    if (culture == Culture::ZhCN) {
        return scan.Number(out.year, 1, 4) && scan.Char('/') && scan.Number(out.month, 1, 2) && scan.Char('/') &&
               scan.Number(out.day, 1, 2);
    }
    return scan.Number(out.month, 1, 2) && scan.Char('/') && scan.Number(out.day, 1, 2) && scan.Char('/') &&
           scan.Number(out.year, 1, 4);
}

bool ScanTime(TextScan& scan, Culture culture, DateTime& out)
{
    if (!(scan.Number(out.hour, 1, 2) && scan.Char(':') && scan.Number(out.minute, 1, 2) && scan.Char(':') &&
          scan.Number(out.second, 1, 2))) {
        return false;
    }
    if (culture == Culture::ZhCN) {
        return true;
    }
    // 12-hour clock: 12 AM is midnight, 12 PM is noon.
    scan.SkipSpaces();
    bool pm = scan.WordIgnoringCase("PM");
    if (!pm && !scan.WordIgnoringCase("AM")) {
        return false;
    }
    // Checked before the conversion below, because the remainder would hide a bad hour: 13 PM
    // would come out as a plausible 13.
    if (out.hour < 1 || out.hour > 12) {
        return false;
    }
    // The remainder turns 12 into 0 before the half day is added: 12 AM gives 0, 12 PM gives 12
    // and 1 PM gives 13.
    out.hour = out.hour % 12 + (pm ? 12 : 0);
    return true;
}

std::optional<DateTime> Finish(TextScan& scan, const DateTime& value)
{
    scan.SkipSpaces();
    // The scan does not compare day with month, so a text like 2/30/2024 gets this far and is
    // refused here.
    if (!scan.AtEnd() || !value.IsValid()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

Culture CultureFor(SystemLanguage language)
{
    return language == SystemLanguage::Chinese ? Culture::ZhCN : Culture::EnUS;
}

const char* CultureName(Culture culture) { return culture == Culture::ZhCN ? "zh-CN" : "en-US"; }

std::string FormatShortDate(const DateTime& value, Culture culture)
{
    if (culture == Culture::ZhCN) {
        return Format("{0:0000}/{1}/{2}", value.year, value.month, value.day);
    }
    return Format("{0}/{1}/{2:0000}", value.month, value.day, value.year);
}

bool IsShortDateOf(std::string_view text, const DateTime& day)
{
    // An exact text comparison, stricter than ParseShortDate: "03/05/2024" does not match 5 March
    // 2024, whose text is "3/5/2024".
    return text == FormatShortDate(day, Culture::EnUS) || text == FormatShortDate(day, Culture::ZhCN);
}

std::string FormatGeneral(const DateTime& value, Culture culture)
{
    if (culture == Culture::ZhCN) {
        return FormatShortDate(value, culture) + Format(" {0}:{1:00}:{2:00}", value.hour, value.minute, value.second);
    }
    // Hours 0 and 12 both show as 12, and 13 shows as 1; the AM or PM mark tells them apart.
    int hour12 = value.hour % 12 == 0 ? 12 : value.hour % 12;
    return FormatShortDate(value, culture) +
           Format(" {0}:{1:00}:{2:00} {3}", hour12, value.minute, value.second, value.hour < 12 ? "AM" : "PM");
}

std::optional<DateTime> ParseShortDate(std::string_view text, Culture culture)
{
    TextScan scan(text);
    scan.SkipSpaces();
    DateTime out;
    if (!ScanDate(scan, culture, out)) {
        return std::nullopt;
    }
    return Finish(scan, out);
}

std::optional<DateTime> ParseGeneral(std::string_view text, Culture culture)
{
    TextScan scan(text);
    scan.SkipSpaces();
    DateTime out;
    if (!ScanDate(scan, culture, out)) {
        return std::nullopt;
    }
    // At least one space must part date and time; further ones are skipped.
    if (!scan.Char(' ')) {
        return std::nullopt;
    }
    scan.SkipSpaces();
    if (!ScanTime(scan, culture, out)) {
        return std::nullopt;
    }
    return Finish(scan, out);
}

} // namespace tw
