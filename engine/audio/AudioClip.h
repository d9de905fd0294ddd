#pragma once

#include <memory>
#include <string>

namespace tw {

// A loaded sound, named by its file's stem ("Button" for sounds/Button.ogg).
struct AudioClip {
    std::string name;
    float duration = 0; // seconds; 0 when it could not be told
    // The audio device's own data (decoded samples); empty on the silent device.
    std::shared_ptr<void> handle;
};

} // namespace tw
