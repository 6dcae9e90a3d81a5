#pragma once

#include <cstdint>

#include "Recipe.h"

namespace soundgen {

// One band-limited (PolyBLEP) oscillator. Noise is a sample-and-hold of white noise at
// the oscillator's frequency, or fresh white noise every sample at 0 Hz.
class Oscillator {
public:
    Oscillator(Wave wave, double duty, unsigned seed);

    // Next sample in -1..1 at `hz` for a stream of `sampleRate` samples per second.
    double Next(double hz, double sampleRate);

private:
    double Noise();

    Wave wave_;
    double duty_;
    double phase_ = 0.0;
    double held_ = 0.0;
    std::uint32_t noiseState_;
};

}  // namespace soundgen
