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
};

// A record lists its stored fields, in declaration order:
//   static constexpr auto JsonFields() { return std::tuple{TW_JSON_FIELD(MapItem, x), ...}; }
#define TW_JSON_FIELD(Owner, name) ::tw::json::Field<Owner, decltype(Owner::name)>{#name, &Owner::name}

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
        std::apply([&](const auto&... field) { ((object[field.name] = ToValue(value.*(field.member))), ...); },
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

// Reads a record from text. Unreadable text, a JSON null or a member of the wrong type give
// nothing, with the reason in *error when asked for.
template <typename T>
std::optional<T> Read(std::string_view text, std::string* error = nullptr)
{
    Value value = Value::parse(text, nullptr, false);
    if (value.is_discarded()) {
        if (error) {
            *error = "not valid JSON";
        }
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
