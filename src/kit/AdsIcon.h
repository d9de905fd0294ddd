#pragma once

#include "engine/core/Component.h"
#include "engine/gfx/Texture.h"

#include <memory>

namespace tw {

class Image;

// The mark on a button whose reward costs a ticket or, without one, a rewarded video: the
// ticket while the player has any, the advert otherwise. It looks again each time its object
// becomes active, not while it stays on screen.
class AdsIcon : public Component {
public:
    std::shared_ptr<Sprite> spriteAd;
    std::shared_ptr<Sprite> spriteTicket;
    // The image on the same object when not set.
    Image* icon = nullptr;

    // Puts the mark with the house's advert and ticket pictures on `image`.
    static AdsIcon* Mark(Image& image);

protected:
    void OnEnable() override;
};

} // namespace tw
