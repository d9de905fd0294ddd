#pragma once

namespace tw {

// Lets the QA harness open a level through its screen ("level normal|puzzle N").
void RegisterLevelInspector();

} // namespace tw
