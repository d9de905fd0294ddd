/*
 * Screens share these steps: fetching the board with a warning when it is gone, hiding, and
 * opening.
 */
#include "src/kit/ViewBase.h"

#include "engine/core/Log.h"

#include <string>

namespace tw {

BoardControl* ViewBase::Board(std::string_view skipped) const
{
    BoardControl* control = board.Get();
    if (!control) {
        Log::Warning(gameObject().name() + ": no board, " + std::string(skipped) + " skipped");
    }
    return control;
}

void ViewBase::Hide() { gameObject().SetActive(false); }

void ViewBase::Open(ViewBase* view)
{
    if (!view) {
        return;
    }
    // Activated first, so that OnShow runs on an active object.
    view->gameObject().SetActive(true);
    view->OnShow();
}

} // namespace tw
