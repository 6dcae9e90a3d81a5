// A band of rows is drawn from the last quad that paints all of it opaque: the clear and the
// quads under it cannot show. What must still show does: anything not opaque, not covering
// every pixel of the band, or drawn after it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/internal/RenderFrame.h"
#include "engine/internal/SoftwareRenderBackend.h"
#include "engine/render/Texture.h"
#include "support/UiTest.h"

namespace {

using namespace eng;
using testsupport::SameColor;

constexpr int kW = 130, kH = 200;  // more than one band of rows, a width off the runs of four

// A 2 x 2 picture of green texels, one of them (top-left) `corner`.
std::shared_ptr<Texture> Green(Color corner) {
    auto t = std::make_shared<Texture>(2, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) t->SetPixel(x, y, x == 0 && y == 1 ? corner : Color{0, 1, 0, 1});
    }
    t->Apply();
    return t;
}

DrawQuad Over(const Texture* t, float width = kW, float height = kH) {
    DrawQuad q;
    q.texture = t;
    q.quad = {{0, 0}, {width, 0}, {0, height}};
    return q;
}

TEST(HiddenQuads, WhatIsNotHiddenStillShows) {
    const std::shared_ptr<Texture> green = Green({0, 1, 0, 1}), holed = Green({0, 0, 0, 0});
    const Color kGreen{0, 1, 0}, kBlue{0, 0, 1};
    DrawQuad blueFill;
    blueFill.quad = {{0, 0}, {kW, 0}, {0, kH}};
    blueFill.color = kBlue;
    struct Probe {
        int x, y;  // game-screen pixels, y up
        Color expected;
    };
    struct Case {
        std::string what;
        std::vector<DrawQuad> quads;
        std::vector<Probe> probes;
    };
    DrawQuad faded = Over(green.get());
    faded.color = {1, 1, 1, 0.5f};
    // The frame's own size turned a little about its centre: its corners miss the frame's.
    DrawQuad turned = Over(green.get());
    const Vec2 u{kW * std::cos(0.1f), kW * std::sin(0.1f)}, v{-kH * std::sin(0.1f), kH * std::cos(0.1f)};
    turned.quad = {{kW / 2.0f - (u.x + v.x) / 2, kH / 2.0f - (u.y + v.y) / 2}, u, v};
    DrawQuad veil = blueFill;
    veil.color = {0, 0, 1, 0.5f};
    const Case cases[] = {
        {"an opaque picture over a fill", {blueFill, Over(green.get())}, {{5, 5, kGreen}, {kW - 1, kH - 1, kGreen}}},
        {"a faded picture shows the fill under it", {blueFill, faded}, {{5, 5, {0, 0.5f, 0.5f}}}},
        {"a picture with a clear texel shows the clear there",
         {Over(holed.get())},
         {{5, kH - 5, {0, 0, 0}}, {kW - 5, 5, kGreen}}},
        {"a picture a pixel narrower shows the fill in the last column",
         {blueFill, Over(green.get(), kW - 1)},
         {{kW - 1, 100, kBlue}, {kW - 2, 100, kGreen}}},
        {"a turned picture leaves the fill in the corner it misses",
         {blueFill, turned},
         {{kW - 1, 0, kBlue}, {kW / 2, kH / 2, kGreen}}},
        {"a veil drawn after the picture", {Over(green.get()), veil}, {{5, 5, {0, 0.5f, 0.5f}}}},
    };
    SoftwareRenderBackend backend(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RenderFrame frame;
        frame.width = kW;
        frame.height = kH;
        frame.clear = {0, 0, 0, 1};
        frame.quads = c.quads;
        backend.Draw(frame);
        for (const Probe& p : c.probes) {
            EXPECT_TRUE(SameColor(backend.PixelAt(p.x, p.y), p.expected)) << "at " << p.x << ", " << p.y;
        }
    }
}

}  // namespace
