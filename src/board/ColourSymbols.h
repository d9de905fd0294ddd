#pragma once

#include "engine/gfx/Texture.h"

#include <memory>
#include <string_view>

namespace tw {

// The colour-blind symbols: one bold shape per palette colour, the same on a screw and on the
// rims of the holes it belongs in. White on a dark disc, so they read on every screw colour,
// over every skin and in grey.
class ColourSymbols {
public:
    static constexpr int Count = 12;
    // World units across a symbol on a screw head, and across the disc a hole's rim carries.
    static constexpr float ScrewSize = 0.96f;
    static constexpr float RimSize = 0.9f;

    // The symbol of an HTML colour: its palette colour's, or the nearest palette colour's for
    // one off the palette; -1 for text that is no colour.
    static int IndexOf(std::string_view htmlColor);
    static std::shared_ptr<Sprite> Screw(int index);
    static std::shared_ptr<Sprite> Rim(int index);
};

} // namespace tw
