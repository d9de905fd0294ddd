/*
 * Logs each toast and adds its text to a list shared by the whole program.
 */
#include "src/shell/Tips.h"

#include "engine/core/Log.h"

namespace tw {
namespace {
std::vector<std::string>& Toasts()
{
    static std::vector<std::string> toasts;
    return toasts;
}
} // namespace

void Tips::ShowTip(std::string_view text)
{
    Log::Info("toast: " + std::string(text));
    // Stores a copy, as the view may point into a temporary string.
    Toasts().emplace_back(text);
}

const std::vector<std::string>& Tips::Shown() { return Toasts(); }

} // namespace tw
