/*
 * Holds a single listener for texture destruction: setting another replaces it, and while it is
 * empty notifications do nothing.
 */
#include "engine/gfx/TextureRegistry.h"

namespace tw {
namespace {
TextureRegistry::Listener& Current()
{
    static TextureRegistry::Listener listener;
    return listener;
}
} // namespace

void TextureRegistry::SetListener(Listener listener) { Current() = std::move(listener); }

void TextureRegistry::NotifyDestroyed(std::uint64_t textureId)
{
    if (Current()) {
        Current()(textureId);
    }
}

} // namespace tw
