#pragma once

#include "app/HarnessScript.h"
#include "engine/platform/Json.h"

#include <string>
#include <string_view>

namespace tw {

// The value an expect compares with: a quoted word is text; otherwise the word as JSON
// (42, 1.5, true, null, ["a","b"]), or as text when it is not JSON (HomeView).
json::Value ExpectedValue(const ScriptWord& word);

// Checks the value at `pointer` in `dump` with `op` (==, !=, <, <=, >, >=, contains).
// Empty when it holds; otherwise "POINTER: expected OP VALUE, actual ACTUAL". Numbers
// compare with numbers and texts with texts; "contains" looks for an element of an array, a
// part of a text or a key of an object.
std::string CheckExpectation(const json::Value& dump, const std::string& pointer, std::string_view op,
                             const json::Value& expected);

} // namespace tw
