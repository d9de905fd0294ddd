#pragma once

namespace tw {

// Lets the QA harness read the first-level guide ("tutorial": active, step, target, tip,
// blocking).
void RegisterTutorialInspector();

} // namespace tw
