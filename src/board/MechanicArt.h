#pragma once

#include "engine/core/Component.h"
#include "engine/gfx/Texture.h"
#include "src/board/MapClass.h"

#include <memory>

namespace tw {

class SpriteRenderer;
class Transform;

// The pictures of the three pieces that hold a screw: an ice cap with its count, a grey cap
// with a question mark, a chain with a padlock. Light shapes with dark outlines, so each reads
// on every colour, at phone size and in grey.
namespace MechanicArt {
std::shared_ptr<Sprite> Ice();
// The count on an ice cap, 1 to 9.
std::shared_ptr<Sprite> Digit(int n);
std::shared_ptr<Sprite> Cover();
std::shared_ptr<Sprite> Chain();
std::shared_ptr<Sprite> Shackle();
// White, tinted with the lock's colour.
std::shared_ptr<Sprite> PadlockBody();
} // namespace MechanicArt

// What a board piece wears for its cell's mechanics, and their animations. Added to a piece
// the first time its cell needs one, so plain pieces carry nothing.
class MechanicView : public Component {
public:
    SpriteRenderer* ice = nullptr;
    SpriteRenderer* iceCount = nullptr;
    SpriteRenderer* cover = nullptr;
    SpriteRenderer* chain = nullptr;
    SpriteRenderer* shackle = nullptr;
    SpriteRenderer* padlock = nullptr;
    SpriteRenderer* padlockSymbol = nullptr;

    // The view on `piece`, built when missing.
    static MechanicView& On(GameObject& piece);

    // Shows what the cell carries now at `alpha` (a layer not in play is faded); `symbols`
    // puts the lock colour's symbol on the padlock.
    void Show(const MapItem& cell, float alpha, bool symbols);
    void Hide();

    void AnimChill(int ice);
    void AnimThaw();
    // The cap turns edge-on; `reveal` runs then, to show the screw's colour as it turns back.
    void AnimUncover(Transform* screw, std::function<void()> reveal);
    void AnimUnlock();
    // A tap on a frozen screw: the ice rattles.
    void AnimShake();

private:
    void Build();
};

} // namespace tw
