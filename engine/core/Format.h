#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tw {

// One argument of a composite format, kept as the kind it was given as.
struct FormatArg {
    enum class Kind { Integer, Real, Text } kind;
    std::int64_t integer = 0;
    double real = 0.0;
    std::string text;

    template <typename T>
    static FormatArg From(const T& value)
    {
        if constexpr (std::is_same_v<T, bool>) {
            return {Kind::Text, 0, 0.0, value ? "True" : "False"};
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return {Kind::Integer, static_cast<std::int64_t>(value), 0.0, {}};
        } else if constexpr (std::is_floating_point_v<T>) {
            return {Kind::Real, 0, static_cast<double>(value), {}};
        } else {
            return {Kind::Text, 0, 0.0, std::string(std::string_view(value))};
        }
    }
};

// The most digits a hole's width or decimals may ask for; more is a log line and this.
inline constexpr int MaxFormatWidth = 64;

// Composite formatting with numbered holes: "{0}_{1}", "{0:00}:{1:00}", "{0:0.0}", "{0:F2}".
// Texts in language files use the same holes. A hole with no argument is left as written;
// "{{" and "}}" stand for braces.
std::string FormatArgs(std::string_view pattern, const std::vector<FormatArg>& args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args)
{
    return FormatArgs(pattern, {FormatArg::From(args)...});
}

// `text` with every `what` replaced by `with`, in one pass.
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);

} // namespace tw
