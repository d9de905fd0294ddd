#pragma once

#include "engine/platform/Json.h"

namespace tw {

// The state a QA script sees, as JSON:
//   {"time", "frame", "clock", "screens", "labels", "toasts", "prefs", "log", "analytics",
//    "board", "profile"}
// The engine fills what it knows (time, frame, wall clock, the objects directly under each
// active canvas as "screens", text labels, preferences, the log); a section registered with
// the Inspector under one of these names replaces it, and other sections are added after.
json::Value BuildDump();

} // namespace tw
