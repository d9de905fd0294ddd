/*
 * Keeps a value within its range and shows it through the fill's right anchor. SetValue refreshes
 * the bar before invoking onValueChanged, so handlers see the new state.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace tw {

float Slider::normalizedValue() const
{
    if (max_ - min_ == 0) {
        return 0;
    }
    return math::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetValue(float value)
{
    if (std::isnan(value)) {
        value = min_;
    }
    // std::clamp needs its bounds in order, yet min may exceed max: from 10 to 0, 2.5 shows as
    // 0.75.
    float clamped = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
    bool changed = clamped != value_;
    value_ = clamped;
    Refresh();
    if (changed) {
        onValueChanged.Invoke(value_);
    }
}

void Slider::SetMinValue(float min)
{
    min_ = min;
    // Clamping to the new bound can fire onValueChanged.
    SetValue(value_);
}

void Slider::SetMaxValue(float max)
{
    max_ = max;
    SetValue(value_);
}

void Slider::SetFillRect(RectTransform* fill)
{
    fill_ = fill ? WeakRef<RectTransform>(fill, fill->gameObject().Token()) : WeakRef<RectTransform>();
    Refresh();
}

void Slider::Refresh()
{
    if (auto* fill = fill_.Get()) {
        fill->SetAnchors({0, 0}, {normalizedValue(), 1});
    }
}

} // namespace tw
