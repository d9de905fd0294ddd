#pragma once

#include <string>
#include <string_view>

namespace tw {

// Localised texts by key.
class LocalInit {
public:
    static std::string Get(std::string_view key);
};

} // namespace tw
