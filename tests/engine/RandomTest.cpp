// The bounds of the random ranges: integer upper bound excluded, float bounds included.
#include <set>

#include "engine/Random.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// With 2000 draws from three values, a missing one would mean it cannot come up, and a 3 would
// show that the upper bound leaked in. An empty range such as (5, 5) returns its bound.
TEST(RandomTest, IntegerRangeExcludesItsUpperBound) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(0, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(1, 2), 1);
}

TEST(RandomTest, FloatRangeStaysWithinBothBoundsAndReachesThem) {
    Random::InitState(7);
    // Both start at the opposite end, so the first draws replace them.
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        float v = Random::Range(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // If draws are spread evenly, about 20 of the 200000 fall within 1e-4 of each end.
    EXPECT_LT(lo, 1e-4f);
    EXPECT_GT(hi, 1 - 1e-4f);
}

TEST(RandomTest, InsideUnitCircleNeverLeavesIt) {
    Random::InitState(3);
    for (int i = 0; i < 10000; ++i) {
        Vec2 p = Random::InsideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
    }
}

TEST(RandomTest, OneSeedReproducesTheGlobalDrawsAndEveryNewGenerator) {
    auto draw = [] {
        Random::FixSeed(99);
        // The generators are created after the seed is fixed, since their own seeds must follow
        // from it. The braced list evaluates left to right, so both runs draw in the same order.
        Rng a, b;
        return std::vector<int>{Random::Range(0, 1000), a.Next(1000), b.Next(1000), Random::Range(0, 1000)};
    };
    EXPECT_EQ(draw(), draw());
}

}  // namespace
