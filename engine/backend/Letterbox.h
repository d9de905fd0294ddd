#pragma once

#include "engine/core/Vector.h"
#include "engine/gfx/RenderDevice.h"

namespace tw {

// Where the game's picture sits in a window: the largest rectangle of the game's shape that
// fits the drawable, centred, in real pixels (twice the window's size on a high-DPI display),
// so that the game draws 1:1 and stays crisp at any window size.
struct Letterbox {
    // Fits a `gameWidth` x `gameHeight` shape into the drawable; the window's own size says
    // how many drawable pixels one window coordinate covers. A zero-sized drawable (a
    // minimised window) gives an empty area.
    static Letterbox Fit(int drawableWidth, int drawableHeight, int windowWidth, int windowHeight, int gameWidth,
                         int gameHeight);

    bool empty() const { return area.width <= 0 || area.height <= 0; }
    // A mouse position in window coordinates, as a pixel of the game's picture.
    Vec2 FromWindow(float x, float y) const;
    // A touch given as fractions of the picture (SDL's renderer rewrites finger positions to
    // its viewport, which is the picture), as a pixel of the game's picture.
    Vec2 FromTouch(float x, float y) const;
    // A pixel of the game's picture in window coordinates: where a pointer must go to hit it.
    Vec2 ToWindow(Vec2 pixel) const;

    PixelRect area;
    Vec2 drawable;
    Vec2 pixelsPerPoint{1, 1};
};

} // namespace tw
