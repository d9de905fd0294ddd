#pragma once

#include "engine/gfx/Texture.h"

#include <memory>
#include <optional>
#include <string>

namespace tw {

struct MapLayer;

// A puzzle layer as a pixel picture: each cell with a hole colour is a square of `scale` × `scale`
// sharp pixels, the lower-left one at (scale × x, scale × y); places without one stay clear.
// With `groupInPlay`, cells of later groups are grey. Point filtered, pivot in the middle.
// Nothing, with a log line, for a size no picture can have.
std::shared_ptr<Sprite> DrawPuzzlePicture(const MapLayer& layer, int xCount, int yCount, int scale,
                                          std::optional<int> groupInPlay, std::string name);

// The grey of the groups still to come.
inline constexpr Color PictureGrey{0.5f, 0.5f, 0.5f, 1};

} // namespace tw
