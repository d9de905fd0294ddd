/*
 * Gives layout code named horizontal and vertical placements; GridLayout reads the horizontal one.
 */
#pragma once

namespace tw {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

} // namespace tw
