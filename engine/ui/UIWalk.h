#pragma once

#include <vector>

namespace tw {

class Canvas;
class Graphic;

// A graphic as the UI sees it this frame, with what the canvas groups above it say.
struct ShownGraphic {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Every enabled graphic on an active object under an active canvas, in drawing order
// (canvases by sort order, then hierarchy order, parents first). Grid layouts on the way
// place their children first, so what is drawn and what is hit agree.
std::vector<ShownGraphic> CollectShownGraphics();

} // namespace tw
