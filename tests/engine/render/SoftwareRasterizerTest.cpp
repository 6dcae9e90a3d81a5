// The rasterizer's vector rows and its portable rows draw the same pixels, so a build for a
// processor without SSE2 (ARM phones, the browser) shows exactly what the desktop shows.
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/SoftwareRasterizer.h"

namespace {

using eng::SoftwareRasterizer;

// A texture with every kind of texel: opaque, clear and half-transparent, premultiplied.
std::vector<uint32_t> Texels(int w, int h, std::mt19937& rng) {
    std::vector<uint32_t> texels(static_cast<size_t>(w) * h);
    std::uniform_int_distribution<int> byte(0, 255);
    for (uint32_t& t : texels) {
        const int pick = byte(rng) % 3;
        const auto a = static_cast<uint8_t>(pick == 0 ? 255 : pick == 1 ? 0 : byte(rng));
        t = SoftwareRasterizer::PremultiplyBytes(static_cast<uint8_t>(byte(rng)), static_cast<uint8_t>(byte(rng)),
                                                 static_cast<uint8_t>(byte(rng)), a);
    }
    return texels;
}

// Fills, plain and tinted draws, upright, turned, mirrored and half off the frame, from one seed.
std::vector<uint32_t> Draw(bool simd, uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> unit(0, 1);
    SoftwareRasterizer raster;
    raster.UseSimd(simd);
    constexpr int kW = 97, kH = 61;  // odd widths leave tails after the runs of four
    raster.Resize(kW, kH);
    raster.Clear(eng::Color(0.2f, 0.4f, 0.6f, 1), 0, kH);
    const std::vector<uint32_t> texels = Texels(13, 9, rng);
    const SoftwareRasterizer::Source source{texels.data(), 13, 9};
    for (int i = 0; i < 40; ++i) {
        const eng::Vec2 origin{unit(rng) * 120 - 20, unit(rng) * 80 - 10};
        const float turn = i % 3 == 0 ? 0.0f : unit(rng) * 6.28f;
        const float w = 5 + unit(rng) * 60, h = 5 + unit(rng) * 40;
        const float flip = i % 4 == 1 ? -1.0f : 1.0f;
        const eng::ScreenQuad quad{
            origin, {std::cos(turn) * w * flip, std::sin(turn) * w}, {-std::sin(turn) * h, std::cos(turn) * h}};
        const eng::Color colour(unit(rng), unit(rng), unit(rng), i % 2 == 0 ? 1.0f : unit(rng));
        SoftwareRasterizer::Op op{};
        const bool ready = i % 5 == 0 ? raster.PrepareFill(quad, colour, op)
                                      : raster.PrepareDraw(quad, source, 0, 0, 13, 9,
                                                           i % 3 == 1 ? colour : eng::Color(1, 1, 1, 1), op);
        if (ready) raster.Run(op, 0, kH);
    }
    return raster.pixels();
}

TEST(SoftwareRasterizer, VectorAndPortableRowsDrawIdenticalPixels) {
    if (!SoftwareRasterizer::kSimdAvailable) GTEST_SKIP() << "this processor has only the portable rows";
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        const std::vector<uint32_t> vector = Draw(true, seed), portable = Draw(false, seed);
        ASSERT_EQ(vector.size(), portable.size());
        size_t differing = 0;
        for (size_t i = 0; i < vector.size(); ++i) differing += vector[i] != portable[i];
        EXPECT_EQ(differing, 0u) << "seed " << seed;
    }
}

TEST(SoftwareRasterizer, ThePortableRowsCanBeChosen) {
    SoftwareRasterizer raster;
    raster.UseSimd(false);
    EXPECT_FALSE(raster.usesSimd());
    raster.UseSimd(true);
    EXPECT_EQ(raster.usesSimd(), SoftwareRasterizer::kSimdAvailable);
}

}  // namespace
