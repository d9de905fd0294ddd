#pragma once

#include <memory>
#include <string>

namespace tw {

// A loaded sound, named by its file's stem ("Button" for sounds/Button.ogg).
struct AudioClip {
    std::string name;
    float duration = 0; // seconds; 0 when it could not be told
    // The audio device's own data (decoded samples, or where to stream from); empty on the
    // silent device.
    std::shared_ptr<void> handle;
    // Read from its file while it sounds rather than held decoded: long tracks, of which one
    // plays at a time.
    bool streamed = false;
};

} // namespace tw
