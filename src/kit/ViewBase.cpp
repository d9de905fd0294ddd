#include "src/kit/ViewBase.h"

#include "engine/core/Needed.h"

namespace tw {

void ViewBase::Hide() { gameObject().SetActive(false); }

void ViewBase::Open(ViewBase* view, const char* file, int line)
{
    if (!Needed(view, "opening a screen", file, line)) {
        return;
    }
    view->gameObject().SetActive(true);
    view->OnShow();
}

} // namespace tw
