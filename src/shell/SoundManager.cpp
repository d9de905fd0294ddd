/*
 * Records requested effect names in one shared list, which RecentSounds returns by reference.
 */
#include "src/shell/SoundManager.h"

namespace tw {
namespace {
std::vector<std::string>& Recent()
{
    static std::vector<std::string> recent;
    return recent;
}
} // namespace

void SoundManager::PlayMusic(std::string_view) {}

void SoundManager::PlaySound(std::string_view name)
{
    if (name.empty()) {
        return;
    }
    auto& recent = Recent();
    recent.emplace_back(name);
    // The 21st name pushes out the oldest, so 20 at most remain.
    if (recent.size() > 20) {
        recent.erase(recent.begin());
    }
}

const std::vector<std::string>& SoundManager::RecentSounds() { return Recent(); }

} // namespace tw
