/*
 * Limits a group's alpha to the range 0 to 1 and stores NaN as 0.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Vector.h"

#include <cmath>

namespace tw {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::isnan(alpha) ? 0.0f : math::Clamp01(alpha); }

} // namespace tw
