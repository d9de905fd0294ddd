#pragma once

#include "engine/audio/AudioClip.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// How a clip is kept: effects decoded in memory, to start at once and overlap; music streamed
// from its file, which holds a long track in a few kilobytes.
enum class ClipUse { Effect, Music };

// Sound clips by name from the packaged "sounds/" folder, loaded through the current audio
// device on first use and kept. A missing file is one log line and no clip.
class ClipLibrary {
public:
    static ClipLibrary& Instance();

    std::shared_ptr<AudioClip> Get(std::string_view name, ClipUse use = ClipUse::Effect);
    // Every sound file in the folder, by name (for the scene's clip lists).
    std::vector<std::shared_ptr<AudioClip>> LoadAll();
    // Forgets loaded clips (they were made by a device that is going away).
    void Clear()
    {
        clips_.clear();
        music_.clear();
    }

private:
    using Clips = std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>;
    Clips clips_, music_;
};

} // namespace tw
