/*
 * Keeps a value within its range and shows it through the fill rectangle's right anchor; changes
 * of value or range go through SetValue, which clamps before it updates the fill.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace eng {

float Slider::Clamp(float v) const {
    if (wholeNumbers_) v = std::round(v);
    if (v < min_) return min_;
    return v > max_ ? max_ : v;
}

void Slider::SetMinValue(float v) {
    min_ = wholeNumbers_ ? std::round(v) : v;
    // Setting the value again brings it into the new range. A value cut this way is not restored:
    // 8 cut to a maximum of 5 stays 5 when the maximum rises again.
    SetValue(value_);
}

void Slider::SetMaxValue(float v) {
    max_ = wholeNumbers_ ? std::round(v) : v;
    SetValue(value_);
}

void Slider::SetValue(float v) {
    value_ = Clamp(v);
    UpdateFill();
}

float Slider::normalizedValue() const {
    return std::fabs(max_ - min_) < 1e-9f ? 0.0f : (value_ - min_) / (max_ - min_);
}

void Slider::SetNormalizedValue(float f) { SetValue(min_ + (max_ - min_) * f); }

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    SetMinValue(min_);
    SetMaxValue(max_);
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = fill;
    UpdateFill();
}

void Slider::UpdateFill() const {
    RectTransform* fill = fill_.get();
    if (fill == nullptr) return;
    fill->SetAnchors({0, fill->anchorMin().y}, {normalizedValue(), fill->anchorMax().y});
}

}  // namespace eng
