#pragma once

namespace tw {

// Lets the QA harness read the calendar and the wheel ("daily", "wheel") and stop the wheel
// where a test needs it ("wheel stop ANGLE").
void RegisterRewardsInspector();

} // namespace tw
