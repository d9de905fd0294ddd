#pragma once

#include "tools/levelkit/Thumbnail.h"

#include <vector>

namespace tw::levels {

// One bar per level, as tall as the bot's stuck rate (0 to 1): the tenth levels dark, the fifth
// ones mid, the rest light, over faint lines at each quarter.
Pixels DrawDifficultyChart(const std::vector<double>& stuckRates);

} // namespace tw::levels
