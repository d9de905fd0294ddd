#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "src/board/BoardControl.h"

#include <string>

namespace tw {

struct MapBlocks;
class TutorialBase;
class Transform;

// The two guided tutorials of the first level. Tutorial 1 moves a screw into the free hole of
// its colour; tutorial 2, when the next layer comes up, moves a misplaced screw into the ad
// hole, which it opens without an advert. Each is shown once per installation and only while
// no level has been won; one left before its last tap is offered again.
class TutorialsGame : public Component {
public:
    static constexpr const char* Step1Key = "TutorialsGameStep1";
    static constexpr const char* Step2Key = "TutorialsGameStep2";

    TutorialBase* tbase = nullptr;
    // Marks the target in the overlay's own coordinates.
    Transform* point = nullptr;
    // The board the guide plays on, handed over by its level screen.
    WeakRef<BoardControl> board;

    void Step1();
    void Step2();
    void ShowStep1_1();
    void ShowStep1_2(MapBlocks* block);
    void ShowStep2_1();
    void ShowStep2_2();

    // What the guide shows now, for the QA dump: the step ("1_1" … "2_2", empty when none) and
    // the cell the hand points at.
    bool active() const;
    std::string step() const { return active() ? step_ : std::string(); }
    int targetLayer() const { return targetLayer_; }
    int targetX() const { return targetX_; }
    int targetY() const { return targetY_; }

protected:
    // The spotlight stays on its cell if the board moves under it.
    void LateUpdate() override;

private:
    void ShowBase();
    void HideBase();
    void PlaceOn(MapBlocks& block, float angle, float size);
    // A world point in the overlay's coordinates; zero without a world camera.
    Vec3 OverlayPoint(Vec3 world) const;
    // Gives up on a tutorial whose level lacks its targets; it is not stored as done.
    void Abandon(const std::string& why);
    // The block at (x, y) in the group in play, looked up afresh: a tap comes frames after the
    // step was shown, and the board may have moved on meanwhile.
    MapBlocks* BlockAt(int x, int y) const;
    void Move(MapBlocks* block) const;

    std::string step_;
    WeakRef<GameObject> target_;
    int targetLayer_ = 0, targetX_ = 0, targetY_ = 0;
};

} // namespace tw
