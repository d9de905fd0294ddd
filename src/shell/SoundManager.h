#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tw {

// Background music and one-shot effects by name.
class SoundManager {
public:
    static void PlayMusic(std::string_view name);
    static void PlaySound(std::string_view name);
    // The effects asked for so far, oldest first (for checks and the QA dump).
    static const std::vector<std::string>& RecentSounds();
};

} // namespace tw
