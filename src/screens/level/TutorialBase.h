#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/ui/PointerEvents.h"

#include <functional>
#include <string>

namespace tw {

class CanvasGroup;
class SpotlightMask;
class Text;
class Transform;

// The tutorial overlay: a dark veil whose spotlight closes in on a target, a pointing hand and
// a tip. It covers the whole screen, so nothing beneath it takes the pointer while it is up;
// a tap on it goes on with `callback` once the guide has finished animating. Every tween runs
// on unscaled time: pausing the game does not stall the guide.
class TutorialBase : public Component, public IPointerClickHandler {
public:
    // Scale of the veil with its window opened past the screen's edges.
    static constexpr float OpenScale = 20;

    Transform* mask = nullptr;
    Transform* pointer = nullptr;
    Transform* tip = nullptr;
    Text* tipText = nullptr;
    CanvasGroup* tipGroup = nullptr;
    // Bobs the hand while it points; found under `pointer` when not set.
    Transform* pointerAnim = nullptr;
    // Found on `mask` when not set.
    SpotlightMask* maskImage = nullptr;
    std::function<void()> callback;
    bool pointFinised = true;
    bool textFinised = true;
    // Spotlight radius in overlay units per unit of ShowPointer's size.
    float holeUnit = 70;

    void SetCallBack(std::function<void()> action);
    void ShowPointer(Vec3 point, float angle, float size);
    void ShowText(const std::string& text, Vec3 offset, float delay);
    void HideText();
    void OnClickBack();
    // Moves the spotlight, the hand and the tip together, as when the target moves on screen.
    void MoveTo(Vec3 point);
    // Taps are ignored: the guide is still animating, or a tap is already being answered.
    bool blocking() const { return !pointFinised || !textFinised; }

    void OnPointerClick(const PointerEventData& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaceTip();
    void StartBob();

    Vec3 tipOffset_;
    Vec3 bobRest_;
};

} // namespace tw
