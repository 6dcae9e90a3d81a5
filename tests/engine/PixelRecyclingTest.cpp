// Pixel blocks freed during a scene load hold the pages the new scene's art is decoded into:
// one cut from a larger freed block (freed neighbours joined first); one larger than any is
// fresh, and kept pages as heavy go back; outside a load a freed block goes back at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/PixelBuffer.h"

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

TEST_F(PixelRecyclingTest, FreedNeighboursAreJoinedToHoldALargerBlock) {
    PixelRecycling load;
    uint8_t* whole = Filled(2 * kMiB, 1);
    FreePixels(whole, 2 * kMiB);
    uint8_t* first = Filled(kMiB, 4);  // both halves cut from it
    uint8_t* second = Filled(kMiB, 8);
    ASSERT_EQ(second, first + kMiB);
    FreePixels(second, kMiB);
    FreePixels(first, kMiB);
    auto* again = static_cast<uint8_t*>(AllocatePixels(2 * kMiB));
    EXPECT_EQ(again, first) << "the two halves serve a block of both";
    EXPECT_TRUE(All(again, kMiB, 4) && All(again + kMiB, kMiB, 8)) << "their own pages";
    FreePixels(again, 2 * kMiB);
}

TEST_F(PixelRecyclingTest, ABlockLargerThanAnyKeptOneIsFreshAndKeptPagesAsHeavyGoBack) {
    uint8_t* sevens = Filled(kMiB, 7);
    uint8_t* held = Filled(kMiB, 6);  // between the two, so they are not neighbours
    uint8_t* nines = Filled(2 * kMiB, 9);
    PixelRecycling load;
    FreePixels(sevens, kMiB);
    FreePixels(nines, 2 * kMiB);
    const size_t bytes = 4 * kMiB;
    uint8_t* block = Filled(bytes, 3);  // every page of it writable
    EXPECT_TRUE(All(block, bytes, 3));
    uint8_t* next = static_cast<uint8_t*>(AllocatePixels(kMiB));
    EXPECT_FALSE(All(next, kMiB, 7) || All(next, kMiB, 9)) << "the kept pages went back to the system";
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
