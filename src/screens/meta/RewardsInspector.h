#pragma once

namespace tw {

// Lets the QA harness read the sign-in calendar ("daily").
void RegisterRewardsInspector();

} // namespace tw
