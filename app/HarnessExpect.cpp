/*
 * Decides whether one expect line holds. ExpectedValue turns the script word into JSON, and
 * CheckExpectation finds the actual value and compares the two by operator. The helpers return no
 * value when the types do not fit the operator, which is reported as a failure with its own
 * wording.
 */
#include "app/HarnessExpect.h"

#include <algorithm>

namespace tw {
namespace {

std::string Show(const json::Value& value) { return value.dump(-1, ' ', false, json::Value::error_handler_t::replace); }

// Whether the ordering `op` holds; nothing when the two cannot be ordered.
std::optional<bool> Ordered(const json::Value& actual, std::string_view op, const json::Value& expected)
{
    // The JSON library orders values of different types by type, so without this test a number
    // would count as less than any text.
    bool comparable = (actual.is_number() && expected.is_number()) || (actual.is_string() && expected.is_string());
    if (!comparable) {
        return std::nullopt;
    }
    if (op == "<") {
        return actual < expected;
    }
    if (op == "<=") {
        return actual <= expected;
    }
    if (op == ">") {
        return actual > expected;
    }
    // Reached for ">=", the one ordering operator left; the check on the script line admits no
    // other.
    return actual >= expected;
}

std::optional<bool> Contains(const json::Value& actual, const json::Value& expected)
{
    if (actual.is_array()) {
        // An array element must match as a whole: ["HomeView"] does not contain "Home", though the
        // text "HomeView" does.
        return std::find(actual.begin(), actual.end(), expected) != actual.end();
    }
    if (actual.is_string() && expected.is_string()) {
        return actual.get<std::string>().find(expected.get<std::string>()) != std::string::npos;
    }
    if (actual.is_object() && expected.is_string()) {
        return actual.contains(expected.get<std::string>());
    }
    return std::nullopt;
}

} // namespace

json::Value ExpectedValue(const ScriptWord& word)
{
    // Quoting keeps "42" a text, which does not equal the number 42.
    if (word.quoted) {
        return word.text;
    }
    json::Value value = json::Parse(word.text);
    if (value.is_discarded()) {
        return word.text;
    }
    return value;
}

std::string CheckExpectation(const json::Value& dump, const std::string& pointer, std::string_view op,
                             const json::Value& expected)
{
    std::string wanted = pointer + ": expected " + std::string(op) + " " + Show(expected);
    json::Value::json_pointer at(pointer);
    // A missing value fails with every operator, "!=" included.
    if (!dump.contains(at)) {
        return wanted + ", actual: nothing there";
    }
    const json::Value& actual = dump.at(at);
    std::optional<bool> holds;
    if (op == "==") {
        holds = actual == expected;
    } else if (op == "!=") {
        // Values of different types are simply unequal, so "!=" holds for them where "<" would
        // report that they cannot be compared.
        holds = actual != expected;
    } else if (op == "contains") {
        holds = Contains(actual, expected);
    } else {
        holds = Ordered(actual, op, expected);
    }
    if (!holds) {
        return wanted + ", actual " + Show(actual) + " (cannot be compared that way)";
    }
    return *holds ? std::string() : wanted + ", actual " + Show(actual);
}

} // namespace tw
