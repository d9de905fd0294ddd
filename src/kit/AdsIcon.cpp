#include "src/kit/AdsIcon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "src/kit/ui/Icons.h"
#include "src/profile/DataCenter.h"

namespace tw {

AdsIcon* AdsIcon::Mark(Image& image)
{
    auto* mark = image.gameObject().AddComponent<AdsIcon>();
    mark->spriteAd = Icons::Get(Icon::Advert);
    mark->spriteTicket = Icons::Get(Icon::Ticket);
    mark->icon = &image;
    // Added to an active object, it has already looked once without its pictures.
    mark->OnEnable();
    return mark;
}

void AdsIcon::OnEnable()
{
    if (!icon) {
        icon = gameObject().GetComponent<Image>();
    }
    if (!icon) {
        return;
    }
    const bool hasTicket = DataCenter::instance && DataCenter::instance->ticket > 0;
    icon->SetSprite(hasTicket ? spriteTicket : spriteAd);
}

} // namespace tw
