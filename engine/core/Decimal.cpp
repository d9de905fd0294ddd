/*
 * Turns doubles into text and back, through the charconv functions where the library has them for
 * floating point, and otherwise through strtod and snprintf with checks around them.
 */
#include "engine/core/Decimal.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace tw {

#if defined(__cpp_lib_to_chars)
std::optional<double> ParseDecimal(std::string_view text)
{
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A parse that stops early is refused: "12px" yields 12, but end points at the p.
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string ShortestDecimal(double value)
{
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}
#else
std::optional<double> ParseDecimal(std::string_view text)
{
    // strtod also takes spaces, '+', hexadecimal, "inf" and "nan", which from_chars refuses.
    if (text.empty() || text.size() > 400 || text.front() == '+') {
        return std::nullopt;
    }
    for (char c : text) {
        bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!allowed) {
            return std::nullopt;
        }
    }
    // strtod needs a terminating zero, which a string_view does not promise.
    std::string copy(text);
    char* end = nullptr;
    double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || end == copy.c_str()) {
        return std::nullopt;
    }
    return value;
}

std::string ShortestDecimal(double value)
{
    char buffer[64];
    // Seventeen significant digits bring back any finite double, so the loop needs no more; 0.5
    // stops at one digit, 0.25 at two.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        if (std::strtod(buffer, nullptr) == value) {
            break;
        }
    }
    return buffer;
}
#endif

} // namespace tw
