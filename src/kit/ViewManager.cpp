#include "src/kit/ViewManager.h"

namespace tw {

// The main scene is loaded once per run, so the newest manager is the one.
void ViewManager::Awake() { instance = this; }

void ViewManager::OnDestroy()
{
    if (instance == this) {
        instance = nullptr;
    }
}

} // namespace tw
