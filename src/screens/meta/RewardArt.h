#pragma once

#include "engine/gfx/Color.h"
#include "engine/gfx/Texture.h"

#include <memory>

namespace tw {

// Pictures of the calendar and the wheel painted at run time in their own colours (an image
// showing them keeps a white colour).
namespace RewardArt {

// Side and corner radius of a tile sprite, in pixels; shown sliced with the radius as border.
inline constexpr int TileRadius = 36;
// A rounded tile: `face` inside a rim of `rimWidth` pixels.
std::shared_ptr<Sprite> Tile(Color face, Color rim, float rimWidth);

// The wheel's rim of bulbs, `bulbs` of them evenly round a ring of `size` pixels; `phase` 0
// lights the even bulbs, 1 the odd ones.
std::shared_ptr<Sprite> BulbRing(int size, int bulbs, int phase);

// The wheel's pointer: a triangle pointing down in `fill` with an `outline` and a pin.
std::shared_ptr<Sprite> Pointer(int width, int height, Color fill, Color outline);

} // namespace RewardArt

} // namespace tw
