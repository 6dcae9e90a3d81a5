#pragma once

#include <span>

namespace soundgen {

// The loudness rules every clip of the game follows, in dB relative to full scale.
// "Short-term RMS" is the RMS of the loudest 100 ms window of the clip (a clip shorter
// than the window counts as padded with silence), which tracks how loud a short effect
// sounds better than the RMS of the whole clip, decay tail included.
inline constexpr double kTargetRmsDb = -14.0;   // what the generator aims for
inline constexpr double kPeakCeilingDb = -1.0;  // the generator never exceeds it
inline constexpr double kMinRmsDb = -24.0;      // accepted range of short-term RMS
inline constexpr double kMaxRmsDb = -13.0;
inline constexpr double kWindowSeconds = 0.1;

struct Loudness {
    double peak = 0.0;          // linear, 0..1
    double shortTermRms = 0.0;  // linear, 0..1
};

Loudness Measure(std::span<const float> samples, int sampleRate);

// Gain that brings the short-term RMS to the target plus `levelDb` (a recipe's offset)
// without letting the peak rise above the ceiling.
double NormalisingGain(const Loudness& loudness, double levelDb);

double ToDb(double linear);
double FromDb(double db);

}  // namespace soundgen
