#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace tw {

class Transform;

// Spins its object without end: `speedVec` degrees per second about x, y and z. Following game
// time it stops with it; with `timeSacle` off it turns a fixed 0.01 s worth every frame, so it
// keeps going while the game is paused.
class AnimRotate : public Component {
public:
    Vec3 speedVec{0, 0, -60};
    bool timeSacle = true;
    // The object's own node, taken at start.
    Transform* trans = nullptr;

protected:
    void Start() override;
    void LateUpdate() override;
};

} // namespace tw
