// Pixel blocks freed during a scene load hold the pages the new scene's art is decoded into:
// one cut from a larger freed block; one larger than any grows
// the largest, and kept pages as heavy as the rest go back; outside a load a freed block goes
// back at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/internal/PixelBuffer.h"

using namespace eng;

namespace {

constexpr size_t kMiB = size_t{1} << 20;

uint8_t* Filled(size_t bytes, uint8_t value) {
    auto* p = static_cast<uint8_t*>(AllocatePixels(bytes));
    std::memset(p, value, bytes);
    return p;
}

bool All(const uint8_t* p, size_t bytes, uint8_t value) {
    return std::all_of(p, p + bytes, [value](uint8_t b) { return b == value; });
}

class PixelRecyclingTest : public ::testing::Test {
protected:
    void SetUp() override { ReleaseKeptPixels(); }  // nothing an earlier load kept
    void TearDown() override { ReleaseKeptPixels(); }
};

TEST_F(PixelRecyclingTest, ANewBlockIsCutFromTheSmallestFreedBlockThatHoldsIt) {
    PixelRecycling load;
    uint8_t* large = Filled(4 * kMiB, 1);
    uint8_t* small = Filled(kMiB, 2);
    FreePixels(large, 4 * kMiB);
    FreePixels(small, kMiB);
    uint8_t* next = static_cast<uint8_t*>(AllocatePixels(kMiB / 2));
    EXPECT_EQ(next, small) << "the smallest freed block that holds it";
    EXPECT_TRUE(All(next, kMiB / 2, 2)) << "its own pages, not fresh ones";
    uint8_t* rest = static_cast<uint8_t*>(AllocatePixels(kMiB / 2));
    EXPECT_EQ(rest, small + kMiB / 2) << "the rest of that block serves the next";
    FreePixels(next, kMiB / 2);
    FreePixels(rest, kMiB / 2);
}

TEST_F(PixelRecyclingTest, ABlockLargerThanAnyKeptOneGrowsTheLargestAndKeptPagesAsHeavyGoBack) {
    uint8_t* sevens = Filled(kMiB, 7);
    uint8_t* held = Filled(kMiB, 6);  // between the two, so they are not neighbours
    uint8_t* nines = Filled(2 * kMiB, 9);
    PixelRecycling load;
    FreePixels(sevens, kMiB);
    FreePixels(nines, 2 * kMiB);
    const size_t bytes = 4 * kMiB;
    auto* block = static_cast<uint8_t*>(AllocatePixels(bytes));
    EXPECT_EQ(std::count(block, block + bytes, uint8_t{9}), static_cast<long>(2 * kMiB))
        << "the largest kept block's pages, content and all";
    EXPECT_EQ(std::count(block, block + bytes, uint8_t{7}), 0) << "not pieced together from several";
    std::memset(block, 3, bytes);  // every page of it is writable, the fresh ones too
    EXPECT_TRUE(All(block, bytes, 3));
    uint8_t* next = static_cast<uint8_t*>(AllocatePixels(kMiB));
    EXPECT_FALSE(All(next, kMiB, 7)) << "kept pages as heavy as the fresh part went back to the system";
    FreePixels(next, kMiB);
    FreePixels(block, bytes);
    FreePixels(held, kMiB);
}

TEST_F(PixelRecyclingTest, OutsideALoadAFreedBlockIsNotHandedOutAgain) {
    uint8_t* first = Filled(kMiB, 5);
    uint8_t* held = Filled(kMiB, 6);  // keeps the address space from simply being reused
    FreePixels(first, kMiB);
    uint8_t* next = static_cast<uint8_t*>(AllocatePixels(kMiB));
    EXPECT_FALSE(next == first && All(next, kMiB, 5)) << "fresh memory, not the freed pages";
    FreePixels(next, kMiB);
    FreePixels(held, kMiB);
}

}  // namespace
