/*
 * Filters one sample at a time, with low, band and high outputs taken from the same two integrator
 * states. SetCutoff replaces only the coefficients, so the cutoff can move mid-note without a
 * reset.
 */
#include "StateVariableFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

StateVariableFilter::StateVariableFilter(FilterMode mode, double resonance, double sampleRate)
    : mode_(mode), k_(1.0 / resonance), sampleRate_(sampleRate) {
    SetCutoff(1000.0);
}

void StateVariableFilter::SetCutoff(double hz) {
    // The tangent below grows without bound towards half the sample rate, so the cutoff stops at
    // 0.45 of it.
    const double limited = std::clamp(hz, 10.0, 0.45 * sampleRate_);
    const double g = std::tan(std::numbers::pi * limited / sampleRate_);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

double StateVariableFilter::Process(double in) {
    const double v3 = in - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    switch (mode_) {
        case FilterMode::LowPass:
            return v2;
        case FilterMode::BandPass:
            return v1;
        case FilterMode::HighPass:
            return in - k_ * v1 - v2;
        case FilterMode::None:
            break;
    }
    // Without a filter the input passes unchanged.
    return in;
}

}  // namespace soundgen
