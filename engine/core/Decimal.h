#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tw {

// Decimal numbers read and written alike on every build, as std::from_chars and std::to_chars
// do (the browser build's C++ library lacks their floating-point forms).

// The whole text as a number: digits with an optional '-', a point and an exponent; no
// spaces, no '+' in front, nothing after. Nothing for anything else, or out of range.
std::optional<double> ParseDecimal(std::string_view text);
// The shortest text that reads back as the same number.
std::string ShortestDecimal(double value);

} // namespace tw
