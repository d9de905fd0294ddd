/*
 * Fills the numbered holes of a pattern with arguments. FormatArgs finds each hole and passes its
 * specifier to Apply, which chooses the rounding and padding by the argument's kind. Widths asked
 * for in a pattern go through BoundedWidth before any string is sized by them, and a hole that
 * cannot be filled is copied out as it stands, so a bad text still gives a readable result.
 */
#include "engine/core/Format.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace tw {
namespace {

std::string FormatReal(double value, int decimals)
{
    // Sized first: a large value with many decimals runs to hundreds of digits.
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    // The extra byte is for the terminator snprintf writes, which lands on the string's own.
    std::snprintf(text.data(), text.size() + 1, "%.*f", decimals, value);
    return text;
}

// Plain shortest form for a real without a specifier ("0.5", "12", "1.25").
std::string ShortReal(double value)
{
    char buffer[64];
    // Seven significant digits hide the noise of a float widened to double: 0.1f prints as 0.1,
    // not 0.1000000015.
    std::snprintf(buffer, sizeof buffer, "%.7g", value);
    return buffer;
}

std::string PadInteger(std::int64_t value, std::size_t digits)
{
    std::string body = std::to_string(value < 0 ? -value : value);
    // The sign does not count towards the width: -5 with two digits becomes "-05".
    if (body.size() < digits) {
        body.insert(0, digits - body.size(), '0');
    }
    return value < 0 ? "-" + body : body;
}

// Widths and decimals come from texts a translator writes: one of two billion digits would
// build a string of gigabytes before any label could cut it.
std::size_t BoundedWidth(long long asked)
{
    const long long kept = std::clamp<long long>(asked, 0, MaxFormatWidth);
    if (kept != asked) {
        Log::Warning("format: width " + std::to_string(asked) + " is out of range (0 to " +
                     std::to_string(MaxFormatWidth) + "), using " + std::to_string(kept));
    }
    return static_cast<std::size_t>(kept);
}

std::string Apply(const FormatArg& arg, std::string_view fmt)
{
    if (arg.kind == FormatArg::Kind::Text) {
        return arg.text;
    }
    if (fmt.empty()) {
        return arg.kind == FormatArg::Kind::Integer ? std::to_string(arg.integer) : ShortReal(arg.real);
    }
    double asReal = arg.kind == FormatArg::Kind::Integer ? static_cast<double>(arg.integer) : arg.real;
    char letter = fmt.front();
    if (letter == 'F' || letter == 'f' || letter == 'N' || letter == 'n' || letter == 'D' || letter == 'd') {
        // D pads to no minimum by default, while F and N show two decimals. from_chars leaves this
        // default alone when no usable number follows the letter.
        long long asked = letter == 'D' || letter == 'd' ? 0 : 2;
        if (fmt.size() > 1) {
            std::from_chars(fmt.data() + 1, fmt.data() + fmt.size(), asked);
        }
        const std::size_t precision = BoundedWidth(asked);
        if (letter == 'D' || letter == 'd') {
            // llround takes halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
            return PadInteger(static_cast<std::int64_t>(std::llround(asReal)), precision);
        }
        return FormatReal(asReal, static_cast<int>(precision));
    }
    // Custom pattern of zeros: digits before the point are a minimum width, after it the decimals.
    auto point = fmt.find('.');
    // Only the lengths on either side of the point matter. For 3.14159 and "00.0", whole is 2 and
    // decimals is 1: FormatReal gives "3.1", its point at 1 is short of 2, and one zero makes it
    // "03.1".
    const std::size_t whole = BoundedWidth(
        static_cast<long long>(point == std::string_view::npos ? fmt.size() : point));
    const std::size_t decimals = BoundedWidth(
        static_cast<long long>(point == std::string_view::npos ? 0 : fmt.size() - point - 1));
    if (decimals == 0) {
        return PadInteger(static_cast<std::int64_t>(std::llround(asReal)), whole);
    }
    // Formatted without its sign, so that the zeros go between the minus and the digits: -3.14159
    // gives "-03.1".
    std::string text = FormatReal(std::fabs(asReal), static_cast<int>(decimals));
    std::size_t have = text.find('.');
    if (have < whole) {
        text.insert(0, whole - have, '0');
    }
    return asReal < 0 ? "-" + text : text;
}

} // namespace

std::string FormatArgs(std::string_view pattern, const std::vector<FormatArg>& args)
{
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // Tested before a hole is looked for. A hole itself ends at the first closing brace, so
        // "{0}}}" with 7 gives "7" and then a single brace.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out.push_back(c);
            ++i;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            continue;
        }
        auto close = pattern.find('}', i);
        if (close == std::string_view::npos) {
            // An opening brace that is never closed ends the scan, and the rest is copied as
            // written.
            out.append(pattern.substr(i));
            break;
        }
        std::string_view hole = pattern.substr(i + 1, close - i - 1);
        std::string_view fmt;
        if (auto colon = hole.find(':'); colon != std::string_view::npos) {
            fmt = hole.substr(colon + 1);
            hole = hole.substr(0, colon);
        }
        std::size_t index = 0;
        auto [end, ec] = std::from_chars(hole.data(), hole.data() + hole.size(), index);
        // The index must fill the whole part before the colon, so "{}", "{ 0}" and "{0x}" all stay
        // as written.
        if (ec != std::errc{} || end != hole.data() + hole.size() || index >= args.size()) {
            out.append(pattern.substr(i, close - i + 1));
        } else {
            out.append(Apply(args[index], fmt));
        }
        i = close;
    }
    return out;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with)
{
    // An empty search text would match at the same place for ever, since from would never move on.
    if (what.empty()) {
        return std::string(text);
    }
    // Built forward into a new string: replacing in place moves the tail once per hole.
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, from)) {
        out.append(text.substr(from, at - from));
        out.append(with);
        // The search goes on behind the match in the source, so inserted text is not searched
        // again: "aba" with "a" replaced by "aa" gives "aabaa".
        from = at + what.size();
    }
    out.append(text.substr(from));
    return out;
}

} // namespace tw
