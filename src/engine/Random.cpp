/*
 * Draws random numbers from std::mt19937 engines: one shared by the Random functions and one
 * inside each Rng. FixSeed reseeds the shared engine and a separate seed sequence, so creating a
 * default Rng afterwards does not shift the shared draws.
 */
#include "engine/Random.h"

#include <chrono>

namespace eng {
namespace {
std::mt19937 g_gen{5489u};
bool g_fixed = false;
std::mt19937 g_seedSequence{1u};

int DrawInt(std::mt19937& gen, int lo, int hiExclusive) {
    // The distribution includes both ends and needs lo <= hi, hence this return and the - 1 below:
    // 0 and 3 give 0, 1 or 2.
    if (hiExclusive <= lo) return lo;
    std::uniform_int_distribution<int> d(lo, hiExclusive - 1);
    return d(gen);
}
}  // namespace

void Random::InitState(uint32_t seed) { g_gen.seed(seed); }

void Random::FixSeed(uint32_t seed) {
    InitState(seed);
    g_seedSequence.seed(seed ^ 0x9e3779b9u);
    g_fixed = true;
}

bool Random::SeedFixed() { return g_fixed; }

int Random::Range(int minInclusive, int maxExclusive) { return DrawInt(g_gen, minInclusive, maxExclusive); }

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out exactly.
    uint32_t bits = g_gen() >> 8;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Vec2 Random::InsideUnitCircle() {
    // Points outside the circle are redrawn, which keeps the spread even but makes the number of
    // draws vary.
    for (;;) {
        Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

uint32_t Random::NextDefaultSeed() {
    if (g_fixed) return g_seedSequence();
    auto t = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    static uint32_t counter = 0;
    // The counter makes seeds differ even when two calls read the same clock tick.
    return static_cast<uint32_t>(t) ^ (++counter * 0x85ebca6bu);
}

Rng::Rng() : gen_(Random::NextDefaultSeed()) {}

int Rng::Next(int minInclusive, int maxExclusive) { return DrawInt(gen_, minInclusive, maxExclusive); }

double Rng::NextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(gen_); }

}  // namespace eng
