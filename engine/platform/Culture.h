#pragma once

#include "engine/platform/DateTime.h"
#include "engine/platform/SystemInfo.h"

#include <optional>
#include <string>
#include <string_view>

namespace tw {

// The cultures whose date texts the game writes and reads back (stored dates are culture text).
enum class Culture { EnUS, ZhCN };

// Chinese reads and writes zh-CN; every other language en-US.
Culture CultureFor(SystemLanguage language);
// "en-US" or "zh-CN".
const char* CultureName(Culture culture);

// Short date "d": "3/5/2024" in en-US, "2024/3/5" in zh-CN.
std::string FormatShortDate(const DateTime& value, Culture culture);
// Whether `text` is `day`'s short date in any of the cultures above: a date stored in one
// language still reads as that day after the player switches to the other.
bool IsShortDateOf(std::string_view text, const DateTime& day);
// General date and time "G": "3/5/2024 1:05:09 PM" in en-US, "2024/3/5 13:05:09" in zh-CN.
std::string FormatGeneral(const DateTime& value, Culture culture);

// The inverse of the formats above; leading zeros and surrounding spaces are allowed, anything
// else that does not fit the culture's pattern or names no real date gives nothing.
std::optional<DateTime> ParseShortDate(std::string_view text, Culture culture);
std::optional<DateTime> ParseGeneral(std::string_view text, Culture culture);

} // namespace tw
