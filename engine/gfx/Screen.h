#pragma once

namespace tw {

// The size of the game's screen in pixels (origin top-left, y down). The backend sets it when
// it opens; cameras and the UI canvas read it.
struct Screen {
    static inline int width = 540;
    static inline int height = 960;
};

} // namespace tw
