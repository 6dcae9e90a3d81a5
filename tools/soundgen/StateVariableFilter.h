#pragma once

#include "Recipe.h"

namespace soundgen {

// Trapezoidal state-variable filter: stable under fast cutoff sweeps, which the whooshes
// and wah-like effects rely on.
class StateVariableFilter {
public:
    StateVariableFilter(FilterMode mode, double resonance, double sampleRate);

    void SetCutoff(double hz);
    double Process(double in);

private:
    FilterMode mode_;
    double k_;
    double sampleRate_;
    double a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
};

}  // namespace soundgen
