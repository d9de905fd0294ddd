#pragma once

namespace tw {

// The size of the game's screen in pixels (origin top-left, y down). The backend sets it when
// it opens; cameras and the UI canvas read it.
struct Screen {
    static inline int width = 540;
    static inline int height = 960;
    // Pixels per point of the window (per CSS pixel in a page): 1, or 2 and 3 on dense screens.
    // Distances a finger makes are counted in points, so they feel alike on every screen.
    static inline float pixelsPerPoint = 1;
};

} // namespace tw
