/*
 * Maps progress from 0 to 1 onto an eased value. EaseValue settles both ends itself and hands the
 * rest to Curve, which picks the formula. In-out curves are mostly built by InOut from the
 * matching in-curve, and in-bounce by mirroring OutBounce. Back and elastic curves leave the 0 to
 * 1 range on the way, so callers must accept such values.
 */
#include "engine/motion/Ease.h"

#include <cmath>

#include "engine/Math.h"

namespace eng {
namespace {

constexpr float kBack = 1.70158f;  // ~10% overshoot
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;

// Four parabolas that meet at 1. As n is d squared, the first reaches 1 at t = 1/d; the second
// dips to 0.75 at 1.5/d and is back at 1 at 2/d.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t) {
    // A quarter period of shift puts the sine at its peak where the curve meets its full-size end.
    const float s = kElasticPeriod / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / kElasticPeriod);
}

float OutElastic(float t) {
    const float s = kElasticPeriod / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / kElasticPeriod) + 1;
}

// In-out from an in-curve: the in-curve over the first half, its mirror over the second.
template <typename In>
float InOut(float t, In in) {
    // For the quadratic curve, t = 0.75 gives 1 - 0.25 / 2 = 0.875. Both halves give 0.5 in the
    // middle if in(1) is 1.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Curve(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return InOut(t, [](float u) { return u * u; });
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic:
            return InOut(t, [](float u) { return u * u * u; });
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::InBack:
            return t * t * ((kBack + 1) * t - kBack);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((kBack + 1) * u + kBack) + 1;
        }
        case Ease::InOutBack:
            return InOut(t, [](float u) { return u * u * ((kBackInOut + 1) * u - kBackInOut); });
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOut(t, InElastic);
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, [](float u) { return 1 - OutBounce(1 - u); });
    }
    return t;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    // Makes the ends exact: the elastic formulas miss one of them by about 0.0005. Progress
    // outside the range is held at its end.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return Curve(ease, t);
}

}  // namespace eng
