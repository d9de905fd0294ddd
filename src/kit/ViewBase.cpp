#include "src/kit/ViewBase.h"

namespace tw {

void ViewBase::Hide() { gameObject().SetActive(false); }

void ViewBase::Open(ViewBase* view)
{
    if (!view) {
        return;
    }
    view->gameObject().SetActive(true);
    view->OnShow();
}

} // namespace tw
