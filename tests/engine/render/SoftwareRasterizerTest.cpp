// The rasterizer's vector rows and its portable rows draw the same pixels, so a build for a
// processor without SSE2 (ARM phones, the browser) shows exactly what the desktop shows; and
// what they draw: straight texels premultiplied as they are blended, filtered magnification
// that never reads past the picture's rectangle.
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/internal/SoftwareRasterizer.h"

namespace {

using eng::SoftwareRasterizer;

// A texture with every kind of texel: opaque, clear and half-transparent, straight RGBA.
std::vector<uint8_t> Texels(int w, int h, std::mt19937& rng) {
    std::vector<uint8_t> texels(static_cast<size_t>(w) * h * 4);
    std::uniform_int_distribution<int> byte(0, 255);
    for (size_t i = 0; i < texels.size(); i += 4) {
        for (size_t c = 0; c < 3; ++c) texels[i + c] = static_cast<uint8_t>(byte(rng));
        const int pick = byte(rng) % 3;
        texels[i + 3] = static_cast<uint8_t>(pick == 0 ? 255 : pick == 1 ? 0 : byte(rng));
    }
    return texels;
}

struct Drawn {
    std::vector<uint32_t> pixels;
    int filtered = 0, nearest = 0;  // textured quads drawn each way
};

constexpr int kW = 97, kH = 61;  // odd widths leave tails after the runs of four

// Where a frame is drawn: the rasterizer's own buffer, or a window's, in BGRA and wider than
// the frame (rows kPitch pixels apart, the pixels past kW left as they were).
struct Into {
    bool window = false;
    static constexpr int kPitch = kW + 7;
    static constexpr uint32_t kUntouched = 0x12345678u;
};

uint32_t SwapRedBlue(uint32_t p) { return (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu); }

// Fills, plain and tinted draws, upright, turned, mirrored, shrunk, magnified and half off the
// frame, from one seed; the pixels in RGBA, rows kW apart.
Drawn Draw(bool simd, uint32_t seed, Into into = {}) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> unit(0, 1);
    SoftwareRasterizer raster;
    raster.UseSimd(simd);
    std::vector<uint32_t> window(static_cast<size_t>(Into::kPitch) * kH, Into::kUntouched);
    if (into.window) {
        raster.Target(window.data(), kW, kH, Into::kPitch);
        raster.UseBgra(true);
    } else {
        raster.Resize(kW, kH);
    }
    raster.Clear(eng::Color(0.2f, 0.4f, 0.6f, 1), 0, kH);
    const std::vector<uint8_t> texels = Texels(13, 9, rng);
    const SoftwareRasterizer::Source source{texels.data(), 13, 9};
    Drawn drawn;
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
        if (!ready) continue;
        raster.Run(op, 0, kH);
        if (op.texels != nullptr) ++(op.filtered ? drawn.filtered : drawn.nearest);
    }
    if (!into.window) {
        drawn.pixels = raster.pixels();
        return drawn;
    }
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < Into::kPitch; ++x) {
            const uint32_t p = window[static_cast<size_t>(y) * Into::kPitch + x];
            if (x < kW)
                drawn.pixels.push_back(SwapRedBlue(p));
            else
                EXPECT_EQ(p, Into::kUntouched) << "past the frame's row, at " << x << ", " << y;
        }
    }
    return drawn;
}

TEST(SoftwareRasterizer, VectorAndPortableRowsDrawIdenticalPixels) {
    if (!SoftwareRasterizer::kSimdAvailable) GTEST_SKIP() << "this processor has only the portable rows";
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        const Drawn drawn = Draw(true, seed);
        EXPECT_GT(drawn.filtered, 0) << "seed " << seed;
        EXPECT_GT(drawn.nearest, 0) << "seed " << seed;
        const std::vector<uint32_t>& vector = drawn.pixels;
        const std::vector<uint32_t> portable = Draw(false, seed).pixels;
        ASSERT_EQ(vector.size(), portable.size());
        size_t differing = 0;
        for (size_t i = 0; i < vector.size(); ++i) differing += vector[i] != portable[i];
        EXPECT_EQ(differing, 0u) << "seed " << seed;
    }
}

// One row of texels (RGBA bytes), repeated in a second row, drawn upright over the width of
// a frame four pixels high over opaque black, with either kind of rows: the frame's top row.
std::vector<uint32_t> DrawStrip(std::vector<uint8_t> texels, float tu0, float tu1, int width, bool simd) {
    const int texWidth = static_cast<int>(texels.size() / 4);
    texels.insert(texels.end(), texels.begin(), texels.end());
    SoftwareRasterizer raster;
    raster.UseSimd(simd);
    raster.Resize(width, 4);
    raster.Clear(eng::Color::Black(), 0, 4);
    const SoftwareRasterizer::Source source{texels.data(), texWidth, 2};
    SoftwareRasterizer::Op op{};
    if (raster.PrepareDraw({{0, 0}, {static_cast<float>(width), 0}, {0, 4}}, source, tu0, 0, tu1, 2,
                           eng::Color(1, 1, 1, 1), op)) {
        raster.Run(op, 0, 4);
    }
    return {raster.pixels().begin(), raster.pixels().begin() + width};
}

uint32_t Red(uint32_t p) { return p & 0xffu; }
uint32_t Blue(uint32_t p) { return (p >> 16) & 0xffu; }

TEST(SoftwareRasterizer, StraightTexelsArePremultipliedAsTheyAreBlended) {
    for (bool simd : {true, false}) {
        // Half-transparent white over black: half grey, not white.
        const std::vector<uint32_t> px = DrawStrip({255, 255, 255, 128, 255, 255, 255, 128}, 0, 2, 8, simd);
        for (uint32_t p : px) EXPECT_EQ(p, 0xff808080u) << std::hex << p;
        // A clear texel with colour in it leaves the frame untouched.
        for (uint32_t p : DrawStrip({255, 0, 0, 0}, 0, 1, 8, simd)) EXPECT_EQ(p, 0xff000000u) << std::hex << p;
    }
}

TEST(SoftwareRasterizer, MagnifiedPicturesAreFilteredWithinTheirRectangle) {
    for (bool simd : {true, false}) {
        // Black, white: stretched over 64 pixels the middle runs smoothly from one to the other.
        const std::vector<uint32_t> ramp = DrawStrip({0, 0, 0, 255, 255, 255, 255, 255}, 0, 2, 64, simd);
        EXPECT_EQ(Red(ramp[0]), 0u);
        EXPECT_GE(Red(ramp[63]), 254u);  // held within 1/256 of the last texel
        EXPECT_NEAR(static_cast<int>(Red(ramp[32])), 128, 6);
        int distinct = 0;
        for (size_t x = 1; x < ramp.size(); ++x) {
            EXPECT_GE(Red(ramp[x]), Red(ramp[x - 1])) << "pixel " << x;
            distinct += Red(ramp[x]) != Red(ramp[x - 1]);
        }
        EXPECT_GT(distinct, 20);
        // The middle two of red, blue, blue, red (a picture inside an atlas): no red bleeds in.
        const std::vector<uint8_t> atlas{255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255, 255, 0, 0, 255};
        for (uint32_t p : DrawStrip(atlas, 1, 3, 64, simd)) EXPECT_EQ(p, 0xffff0000u) << std::hex << p;
        // Drawn at its own size a picture keeps its texels.
        const std::vector<uint32_t> own = DrawStrip(atlas, 0, 4, 4, simd);
        EXPECT_EQ(Red(own[0]), 255u);
        EXPECT_EQ(Blue(own[1]), 255u);
        EXPECT_EQ(Red(own[1]), 0u);
    }
}

// Into a window's own pixels, in its layout, both kinds of rows draw what they draw into the
// rasterizer's buffer, red and blue traded, and nothing outside the frame's rows.
TEST(SoftwareRasterizer, DrawsTheSamePictureIntoAWindowsBgraPixels) {
    for (bool simd : {true, false}) {
        for (uint32_t seed : {1u, 2u}) {
            EXPECT_EQ(Draw(simd, seed, {.window = true}).pixels, Draw(simd, seed).pixels) << "seed " << seed;
        }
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
