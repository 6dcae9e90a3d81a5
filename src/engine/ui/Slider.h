#pragma once
// A horizontal bar showing a value between its minimum and maximum (the stage timer, the
// power bar, the store's level progress). The value is always kept within [min, max]; the
// fill rectangle's anchors span from the left edge to the value's fraction. The bar is shown
// and set by the game; players do not drag it.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace eng {

class RectTransform;

class Slider : public Component {
public:
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    float value() const { return value_; }
    void SetValue(float v);
    // Fraction of the way from min to max (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float f);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    RectTransform* fillRect() const { return fill_.get(); }
    void SetFillRect(RectTransform* fill);

private:
    float Clamp(float v) const;
    void UpdateFill() const;

    float min_ = 0, max_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
    Ref<RectTransform> fill_;
};

}  // namespace eng
