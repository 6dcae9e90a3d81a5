#pragma once
// Chance. The global functions draw from one engine-wide generator that a single seed makes
// reproducible. Rng is the general-purpose generator that code creates on its own (one per
// shuffle, say): its default seed comes from the clock, unless a global seed has been fixed,
// in which case each new Rng takes the next seed of a sequence derived from it, so a seeded
// run is reproducible end to end.
#include <cstdint>
#include <random>

#include "engine/Math.h"

namespace eng {

class Random {
public:
    static void InitState(uint32_t seed);  // reseed the global generator
    static void FixSeed(uint32_t seed);    // InitState + make default Rng seeds derive from it
    static bool SeedFixed();
    static int Range(int minInclusive, int maxExclusive);  // max <= min yields min
    static float Range(float minInclusive, float maxInclusive);
    static float Value();  // [0, 1], both included
    static Vec2 InsideUnitCircle();
    static uint32_t NextDefaultSeed();  // used by Rng()
};

class Rng {
public:
    Rng();
    explicit Rng(uint32_t seed) : gen_(seed) {}
    int Next(int maxExclusive) { return Next(0, maxExclusive); }
    int Next(int minInclusive, int maxExclusive);
    double NextDouble();  // [0, 1)

private:
    std::mt19937 gen_;
};

}  // namespace eng
