#pragma once

#include "tools/levelkit/Thumbnail.h"

#include <vector>

namespace tw::levels {

// One bar per level, as tall as the careful player's stuck rate (0 to 1): the tenth levels dark,
// the fifth ones mid, the rest light, over faint lines at each quarter. The careless player's
// rate, when given, is a short orange mark across the level's bar at its height.
Pixels DrawDifficultyChart(const std::vector<double>& stuckRates, const std::vector<double>& carelessRates = {});

} // namespace tw::levels
