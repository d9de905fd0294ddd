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

    // The size a window opens at for a `gameWidth` x `gameHeight` screen on a display whose
    // usable area is `displayWidth` x `displayHeight`: the screen's own size when it fits,
    // else the largest of its shape that does, so that no part opens off the display. An
    // unknown display (a side of 0 or less) leaves the size as asked.
    static PixelRect WindowFor(int gameWidth, int gameHeight, int displayWidth, int displayHeight);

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
