#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace tw::json {

// Members keep the order in which they were written.
using Value = nlohmann::ordered_json;

struct TypeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <typename Owner, typename Member>
struct Field {
    const char* name;
    Member Owner::*member;
    // Written only when it differs from the member's default, so that adding a field later
    // leaves the texts written before it unchanged.
    bool omitDefault = false;
};

// A record lists its stored fields, in declaration order:
//   static constexpr auto JsonFields() { return std::tuple{TW_JSON_FIELD(MapItem, x), ...}; }
#define TW_JSON_FIELD(Owner, name) ::tw::json::Field<Owner, decltype(Owner::name)>{#name, &Owner::name}
// A field that is left out of the text while it holds its type's default value.
#define TW_JSON_OPTIONAL_FIELD(Owner, name)                                                                            \
    ::tw::json::Field<Owner, decltype(Owner::name)> { #name, &Owner::name, true }

template <typename T>
concept Record = requires { T::JsonFields(); };

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

template <typename T>
Value ToValue(const T& value);
template <typename T>
void FromValue(const Value& value, T& out, const std::string& where);

template <typename T>
Value ToValue(const T& value)
{
    if constexpr (Record<T>) {
        Value object = Value::object();
        std::apply(
            [&](const auto&... field) {
                (
                    [&] {
                        const auto& member = value.*(field.member);
                        using Member = std::remove_cvref_t<decltype(member)>;
                        bool omit = false;
                        // Plain values only: a list's == asks its items for one they may lack.
                        if constexpr (!Record<Member> && !IsVector<Member>::value) {
                            omit = field.omitDefault && member == Member{};
                        }
                        if (!omit) {
                            object[field.name] = ToValue(member);
                        }
                    }(),
                    ...);
            },
            T::JsonFields());
        return object;
    } else if constexpr (IsVector<T>::value) {
        Value array = Value::array();
        for (const auto& item : value) {
            array.push_back(ToValue(item));
        }
        return array;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else {
        return Value(value);
    }
}

[[noreturn]] inline void WrongType(const std::string& where, const char* expected, const Value& got)
{
    throw TypeError(where + ": expected " + expected + ", found " + got.type_name());
}

template <typename T>
void FromValue(const Value& value, T& out, const std::string& where)
{
    if constexpr (Record<T>) {
        if (!value.is_object()) {
            WrongType(where, "an object", value);
        }
        std::apply(
            [&](const auto&... field) {
                (
                    [&] {
                        auto it = value.find(field.name);
                        // A missing member keeps the record's default.
                        if (it != value.end()) {
                            FromValue(*it, out.*(field.member), where + "." + field.name);
                        }
                    }(),
                    ...);
            },
            T::JsonFields());
    } else if constexpr (IsVector<T>::value) {
        if (!value.is_array()) {
            WrongType(where, "an array", value);
        }
        out.clear();
        for (std::size_t i = 0; i < value.size(); ++i) {
            typename T::value_type item{};
            FromValue(value[i], item, where + "[" + std::to_string(i) + "]");
            out.push_back(std::move(item));
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) {
            WrongType(where, "true or false", value);
        }
        out = value.get<bool>();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        if (!value.is_number_integer()) {
            WrongType(where, "an integer", value);
        }
        // A number the field cannot hold is an error, not a silently wrapped value.
        using Stored = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
        bool fits = value.is_number_unsigned()
                        ? std::in_range<Stored>(value.get<unsigned long long>())
                        : std::in_range<Stored>(value.get<long long>());
        if (!fits) {
            throw TypeError(where + ": " + value.dump() + " is out of range");
        }
        out = static_cast<T>(value.is_number_unsigned() ? static_cast<Stored>(value.get<unsigned long long>())
                                                        : static_cast<Stored>(value.get<long long>()));
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) {
            WrongType(where, "a number", value);
        }
        out = value.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) {
            WrongType(where, "a text", value);
        }
        out = value.get<std::string>();
    } else {
        static_assert(sizeof(T) == 0, "no JSON mapping for this type");
    }
}

// Compact text of a record, members in declaration order. A text member that is not valid UTF-8
// is written with replacement characters instead of failing.
template <typename T>
std::string Write(const T& record)
{
    return ToValue(record).dump(-1, ' ', false, Value::error_handler_t::replace);
}

// No file of ours nests deeper than a handful of levels. Copying, comparing and writing a value
// recurse once per level, so a deeper text is refused before it is parsed.
constexpr int MaxDepth = 64;

// Whether arrays and objects in `text` nest deeper than MaxDepth (brackets inside strings are
// text, not nesting).
inline bool NestedTooDeep(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxDepth) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// Parses a JSON text; a discarded value, with the reason in *error, when it is not valid JSON or
// nests deeper than MaxDepth.
inline Value Parse(std::string_view text, std::string* error = nullptr)
{
    if (NestedTooDeep(text)) {
        if (error) {
            *error = "nested deeper than " + std::to_string(MaxDepth) + " levels";
        }
        return Value(Value::value_t::discarded);
    }
    Value value = Value::parse(text, nullptr, false);
    if (value.is_discarded() && error) {
        *error = "not valid JSON";
    }
    return value;
}

// Reads a record from text. Unreadable text, a JSON null or a member of the wrong type give
// nothing, with the reason in *error when asked for.
template <typename T>
std::optional<T> Read(std::string_view text, std::string* error = nullptr)
{
    Value value = Parse(text, error);
    if (value.is_discarded()) {
        return std::nullopt;
    }
    if (value.is_null()) {
        if (error) {
            *error = "null";
        }
        return std::nullopt;
    }
    T record{};
    try {
        FromValue(value, record, "$");
    } catch (const TypeError& e) {
        if (error) {
            *error = e.what();
        }
        return std::nullopt;
    }
    return record;
}

} // namespace tw::json
