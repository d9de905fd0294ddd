#pragma once

#include <SDL.h>

namespace tw {

// The renderer a window draws with: the GPU's where there is one. Where the only GL is one that
// draws on the CPU (Mesa's llvmpipe, softpipe, swrast), SDL's own software renderer does the same
// work for a fraction of that driver's memory and time. Null, with the reason logged, when no
// renderer opens at all.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window, bool vsync);

} // namespace tw
