#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tw {

// Toasts: short messages that appear over everything and fade away.
class Tips {
public:
    static void ShowTip(std::string_view text);
    static const std::vector<std::string>& Shown();
};

} // namespace tw
