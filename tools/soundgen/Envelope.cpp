/*
 * Computes a note's level from the time since it began, following attack and decay while it is
 * held and release afterwards.
 */
#include "Envelope.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

double HeldLevel(const Voice& v, double t) {
    if (t < v.attack) {
        return t / v.attack;
    }
    if (v.decay <= 0.0) {
        return v.sustain;
    }
    const double x = (t - v.attack) / v.decay;
    return v.sustain + (1.0 - v.sustain) * std::exp(-5.0 * x);
}

}  // namespace

double EnvelopeAt(const Voice& voice, double hold, double t) {
    if (t < 0.0) {
        return 0.0;
    }
    if (t < hold) {
        return HeldLevel(voice, t);
    }
    if (voice.release <= 0.0) {
        return 0.0;
    }
    const double x = std::clamp((t - hold) / voice.release, 0.0, 1.0);
    // Release starts from the level reached at hold: with attack 0.1 and hold 0.05 it fades from
    // 0.5.
    return HeldLevel(voice, hold) * (1.0 - x) * (1.0 - x);
}

}  // namespace soundgen
