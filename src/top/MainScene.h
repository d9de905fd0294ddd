#pragma once

namespace tw {

// The main scene: profile and services, the board with its camera, and every screen on the
// screen canvas. Opened before the loading scene has run, it sends the game there instead.
void BuildMainScene();

} // namespace tw
