#pragma once

#include "engine/core/GameObject.h"
#include "engine/gfx/Texture.h"

#include <memory>
#include <string>

namespace tw {

// The board's pictures, painted at start-up: white and grey so that a tint gives the colour.
class PieceArt {
public:
    // World units per cell picture: a hole is a little smaller than the cell pitch of 2.
    static constexpr float HoleDiameter = 1.8f;

    static std::shared_ptr<Sprite> Hole();
    static std::shared_ptr<Sprite> AdHole();
    static std::shared_ptr<Sprite> ScrewHead();
    static std::shared_ptr<Sprite> ScrewRim();
    static std::shared_ptr<Sprite> ScrewGloss();
    static std::shared_ptr<Sprite> Shadow();
    static std::shared_ptr<Sprite> AdBadge();
    static std::shared_ptr<Sprite> Spark();
    // The ring that grows out of a hole a Hint points at.
    static std::shared_ptr<Sprite> HintRing();
    // The turning part of a screw for a skin ("skin_0" … "skin_9"); unknown names get skin 0.
    static std::shared_ptr<Sprite> Skin(const std::string& name);

    // The board piece: hole, shadow, screw (head, turning part, rim), advert badge, sparks.
    static GameObject::Template PieceTemplate();
    // A screw on its own, for the copy that flies between holes.
    static GameObject* BuildScrew(Transform* parent);
};

} // namespace tw
