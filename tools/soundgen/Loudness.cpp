/*
 * Measures a sound's peak and its loudest short window, then derives from both the gain that
 * brings it to the target level.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace soundgen {

// The floor keeps silence finite, at -180 dB.
double ToDb(double linear) { return 20.0 * std::log10(std::max(linear, 1e-9)); }
double FromDb(double db) { return std::pow(10.0, db / 20.0); }

Loudness Measure(std::span<const float> samples, int sampleRate) {
    Loudness result;
    const auto window = static_cast<std::size_t>(kWindowSeconds * sampleRate);
    // Running sum of squares over a window that slides one sample at a time.
    double sum = 0.0;
    double loudest = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double x = samples[i];
        result.peak = std::max(result.peak, std::abs(x));
        sum += x * x;
        if (i >= window) {
            const double old = samples[i - window];
            sum -= old * old;
        }
        loudest = std::max(loudest, sum);
    }
    // Divides by the full window, so a shorter sound counts as if padded with silence.
    result.shortTermRms = std::sqrt(std::max(loudest, 0.0) / static_cast<double>(window));
    return result;
}

double NormalisingGain(const Loudness& loudness, double levelDb) {
    if (loudness.peak <= 0.0 || loudness.shortTermRms <= 0.0) {
        return 1.0;
    }
    const double toTarget = FromDb(kTargetRmsDb + levelDb) / loudness.shortTermRms;
    const double toCeiling = FromDb(kPeakCeilingDb) / loudness.peak;
    // The smaller gain wins: a sound with high peaks stays below the target rather than passing
    // the ceiling.
    return std::min(toTarget, toCeiling);
}

}  // namespace soundgen
