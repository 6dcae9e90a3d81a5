#pragma once
// Ease curves (Robert Penner's formulas): map the linear progress t in [0, 1] of a tween to
// the eased progress. Every curve gives exactly 0 at 0 and exactly 1 at 1; back and elastic
// overshoot in between.
namespace eng {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease a new tween gets unless it is given another.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float EaseValue(Ease ease, float t);

}  // namespace eng
