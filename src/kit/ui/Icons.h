#pragma once

#include "engine/gfx/Texture.h"

#include <memory>

namespace tw {

// The little pictures on buttons, painted at run time in white (an image's colour tints them)
// unless they carry colours of their own.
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
    // A pointing hand, fingertip up, in its own colours.
    Hand,
    // An admission ticket: what a reward costs instead of an advert.
    Ticket,
    // Soft rays from the centre: the light that turns behind a reward.
    Rays,
};

class Icons {
public:
    // A square sprite of 128 pixels, cached per icon. White, so an image colour tints it, but
    // for the coin and the magnet, which carry their own colours.
    static std::shared_ptr<Sprite> Get(Icon icon);
    // A sliding switch in its own colours, twice as wide as tall.
    static std::shared_ptr<Sprite> Switch(bool on);
    // A square tile of faint screw heads that repeats seamlessly: the backgrounds' pattern.
    static std::shared_ptr<Texture> PatternTile();
};

} // namespace tw
