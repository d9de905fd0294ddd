#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ActionList.h"

namespace tw {

class RectTransform;

// A progress bar: the fill rectangle spans from the left of its parent to the value's
// fraction of the way between minValue and maxValue.
class Slider : public Component {
public:
    float value() const { return value_; }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // Clamped to the range; a range of zero width shows empty.
    float normalizedValue() const;

    void SetValue(float value);
    void SetMinValue(float min);
    void SetMaxValue(float max);
    void SetFillRect(RectTransform* fill);
    RectTransform* fillRect() const { return fill_.Get(); }

    ActionList<float> onValueChanged;

private:
    void Refresh();

    float value_ = 0, min_ = 0, max_ = 1;
    WeakRef<RectTransform> fill_;
};

} // namespace tw
