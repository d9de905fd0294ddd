/*
 * Passes a vibration request straight on to the platform layer.
 */
#include "src/shell/Common.h"

#include "engine/platform/SystemInfo.h"

namespace tw {

void Common::Vibrate() { SystemInfo::Vibrate(); }

} // namespace tw
