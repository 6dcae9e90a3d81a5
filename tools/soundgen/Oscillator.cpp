/*
 * Produces one waveform sample per call from a phase that runs from 0 to 1 and wraps. Next shapes
 * the output from the current phase, then advances it, and each wrap draws the value that noise
 * holds for the next period.
 */
#include "Oscillator.h"

#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

// Residual that rounds off a jump of the naive wave at phase 0 (PolyBLEP).
double PolyBlep(double phase, double dt) {
    if (phase < dt) {
        const double x = phase / dt;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - dt) {
        const double x = (phase - 1.0) / dt;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

}  // namespace

// The shift-and-xor generator would stay at zero for ever, so the lowest bit of the seed is forced
// on.
Oscillator::Oscillator(Wave wave, double duty, unsigned seed) : wave_(wave), duty_(duty), noiseState_(seed | 1u) {
    held_ = Noise();
}

double Oscillator::Noise() {
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    return static_cast<double>(noiseState_) / 2147483648.0 - 1.0;
}

double Oscillator::Next(double hz, double sampleRate) {
    // Capping the step at half a period means one subtraction is enough to wrap the phase.
    const double dt = std::min(hz / sampleRate, 0.5);
    double out = 0.0;
    switch (wave_) {
        case Wave::Sine:
            out = std::sin(2.0 * std::numbers::pi * phase_);
            break;
        case Wave::Triangle:
            out = 4.0 * std::abs(phase_ - 0.5) - 1.0;
            break;
        case Wave::Saw:
            out = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
            break;
        case Wave::Square: {
            out = phase_ < duty_ ? 1.0 : -1.0;
            out += PolyBlep(phase_, dt);
            // The wave falls at phase == duty, so the phase is shifted to put that jump at 0.
            out -= PolyBlep(std::fmod(phase_ + 1.0 - duty_, 1.0), dt);
            break;
        }
        case Wave::Noise:
            out = (hz <= 0.0) ? Noise() : held_;
            break;
    }
    phase_ += dt;
    if (phase_ >= 1.0) {
        phase_ -= 1.0;
        held_ = Noise();
    }
    return out;
}

}  // namespace soundgen
