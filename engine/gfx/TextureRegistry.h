#pragma once

#include <cstdint>
#include <functional>

namespace tw {

// Lets a render device drop its uploaded copy when a texture dies.
class TextureRegistry {
public:
    using Listener = std::function<void(std::uint64_t textureId)>;
    static void SetListener(Listener listener);
    static void NotifyDestroyed(std::uint64_t textureId);
};

} // namespace tw
