/*
 * Claims the shared instance on Awake and releases it on destruction.
 */
#include "src/shell/ViewManager.h"

#include "src/shell/SingleInstance.h"

namespace tw {

void ViewManager::Awake() { ClaimInstance(instance, *this); }

void ViewManager::OnDestroy() { ReleaseInstance(instance, *this); }

} // namespace tw
