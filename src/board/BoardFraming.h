#pragma once

#include "engine/core/Component.h"
#include "src/board/BoardFrame.h"

#include <optional>

namespace tw {

class Camera;
class MapManager;

// Chooses what the board's camera shows: the layer (or group) in play as large as the play
// area between the top bar and the aids bar allows, drawn only inside that area. A layer that
// fits stays centred and still wherever the camera is sent; a larger one follows the camera
// within its edges. The camera node the game moves is left where the game put it, except that
// a drag cannot push it past what the view can show.
class BoardFraming : public Component {
public:
    MapManager* board = nullptr;
    Camera* camera = nullptr;
    // Canvas units: the bars' heights from the canvas's top and bottom edges, the room kept at
    // the sides (the screen's safe edge), and the air between the board and a bar.
    float topBar = 320;
    float aidsBar = 330;
    float sideMargin = 60;
    float barGap = 30;
    // Seconds the view takes to move on to the next layer or group.
    static constexpr float LayerChange = 0.35f;

    // The play area and the part of it the layer is fitted into, in screen pixels.
    ScreenRect PlayArea() const;
    ScreenRect FitArea() const;
    // The cell centres of what is in play (a solved puzzle's whole picture while it is revealed),
    // or none while nothing is built.
    std::optional<LayerExtent> PlayExtent() const;
    // The frame of the layer in play, as last applied.
    const BoardFrame& frame() const { return frame_; }

protected:
    void LateUpdate() override;

private:
    BoardFrame frame_;
    std::optional<LayerExtent> shown_;
    float blend_ = 1;
    Vec2 fromCentre_, lastCentre_;
    float fromScale_ = 1, lastScale_ = 1;
};

} // namespace tw
