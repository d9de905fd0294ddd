/*
 * Reduces the last played frame to a single time at which the next is due; a negative idle time
 * counts as zero.
 */
#include "app/FrameDue.h"

#include "engine/backend/Backend.h"

#include <algorithm>

namespace tw {

void FrameDue::Played(double now, bool drew, double idleSeconds)
{
    dueAt_ = drew ? now : now + std::clamp(idleSeconds, 0.0, Backend::MaxIdleSleep);
}

bool FrameDue::Due(double now, bool eventsWaiting) const { return eventsWaiting || now >= dueAt_; }

} // namespace tw
