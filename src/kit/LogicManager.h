#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "src/profile/GameConfig.h"

namespace tw {

class Camera;
class RectTransform;

// The main scene's root controller: creates the profile, owns the authored tunables and
// catalogues, and opens the home screen once every object of the scene has been made.
class LogicManager : public Component {
public:
    static inline LogicManager* instance = nullptr;
    static constexpr int FrameRate = 60;

    GameConfig config;
    // The UI is drawn in screen space, so it has no camera of its own (cameraUI stays none);
    // the board is seen through cameraWorld.
    Camera* cameraUI = nullptr;
    Camera* cameraWorld = nullptr;

    // The live tunables, or the code defaults before the main scene exists.
    static const Tunables& Tunable();
    static const ISkin& Skins();
    static const ITask& Tasks();

    // A world point as a point of `uiElement`'s rectangle (its local space); zero when it
    // cannot be placed there.
    Vec3 GetUIPointFromWorld(const RectTransform& uiElement, Vec3 worldPoint) const;
    // A screen point (pixels, origin top-left) likewise.
    Vec3 GetUIPointFromScreen(const RectTransform& uiElement, Vec3 screenPoint) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace tw
