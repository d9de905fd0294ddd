#pragma once

#include <string_view>

namespace tw {

namespace needed_detail {

void SaySkipped(std::string_view service, std::string_view skipped, const char* file, int line);

// The class's name as the compiler spells it in this function's own signature.
template <typename T>
std::string_view ServiceName()
{
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::string_view marker = "T = ";
    const std::size_t from = signature.find(marker) + marker.size();
    const std::string_view name = signature.substr(from, signature.find_first_of(";]", from) - from);
    const std::size_t scope = name.rfind("::");
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

} // namespace needed_detail

// A service the caller cannot do its work without. Where it is missing (a world built without
// it, a start-up out of order) the caller skips that work, and the log says so, once a place:
// which service was missing and what was skipped.
template <typename T>
T* Needed(T* service, std::string_view skipped, const char* file = __builtin_FILE(), int line = __builtin_LINE())
{
    if (!service) {
        needed_detail::SaySkipped(needed_detail::ServiceName<T>(), skipped, file, line);
    }
    return service;
}

} // namespace tw
