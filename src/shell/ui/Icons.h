#pragma once

#include "engine/gfx/Texture.h"

#include <memory>

namespace tw {

// The little pictures on buttons, painted at run time in white (an image's colour tints them)
// unless they carry colours of their own (the coin).
enum class Icon {
    Play,
    Pause,
    Home,
    Replay,
    Close,
    Gear,
    SoundOn,
    SoundOff,
    VibrationOn,
    VibrationOff,
    Coin,
    Puzzle,
    Calendar,
    Wheel,
    Skin,
    Task,
    Search,
    Swap,
    Magnet,
    Advert,
    Lock,
    Star,
    Check,
};

class Icons {
public:
    // A square sprite of 128 pixels, cached per icon.
    static std::shared_ptr<Sprite> Get(Icon icon);
};

} // namespace tw
