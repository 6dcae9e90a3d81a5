// Which bands of rows a window without a GPU draws again: exactly those a change touches, a
// frame like the one before none, and every band whenever the pixels it kept cannot be used.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/internal/DirtyBands.h"
#include "engine/render/Texture.h"

namespace {

using eng::DirtyBands;
using eng::DrawQuad;
using eng::RenderFrame;

constexpr int kRows = 64;

// A frame 100 x 640 (ten bands) of two quads: a picture low down, a fill high up.
RenderFrame Frame(const eng::Texture* texture) {
    RenderFrame f;
    f.width = 100;
    f.height = 640;
    DrawQuad low;
    low.texture = texture;
    low.quad = {{10, 10}, {20, 0}, {0, 20}};  // y up: rows 610..630, band 9
    DrawQuad high;
    high.quad = {{10, 600}, {20, 0}, {0, 20}};  // rows 20..40, band 0
    high.color = {1, 0, 0, 1};
    f.quads = {low, high};
    return f;
}

std::vector<int> Marked(const DirtyBands& d) {
    std::vector<int> out;
    for (size_t b = 0; b < d.bands().size(); ++b) {
        if (d.bands()[b] != 0) out.push_back(static_cast<int>(b));
    }
    return out;
}

TEST(DirtyBands, MarksTheBandsAChangeTouchesAndNothingForTheSameFrame) {
    eng::Texture texture(4, 4);
    struct Case {
        std::string what;
        void (*change)(RenderFrame&, eng::Texture&);
        std::vector<int> bands;
    } cases[] = {
        {"nothing", [](RenderFrame&, eng::Texture&) {}, {}},
        {"the fill moved down two bands (its old rows and its new, not those between)",
         [](RenderFrame& f, eng::Texture&) { f.quads[1].quad.origin.y -= 128; },
         {0, 2}},
        {"the fill recoloured", [](RenderFrame& f, eng::Texture&) { f.quads[1].color.g = 0.5f; }, {0}},
        {"the picture's texels edited", [](RenderFrame&, eng::Texture& t) { t.Apply(); }, {9}},
        {"the picture's texture coordinates", [](RenderFrame& f, eng::Texture&) { f.quads[0].u1 = 0.5f; }, {9}},
        {"a quad shown between them",
         [](RenderFrame& f, eng::Texture&) {
             DrawQuad mid;
             mid.quad = {{0, 300}, {5, 0}, {0, 5}};  // rows 335..340, band 5
             f.quads.insert(f.quads.begin() + 1, mid);
         },
         {5}},
        {"the picture hidden", [](RenderFrame& f, eng::Texture&) { f.quads.erase(f.quads.begin()); }, {9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DirtyBands dirty(kRows);
        dirty.Compare(Frame(&texture));
        EXPECT_TRUE(dirty.all()) << "the first frame is drawn whole";
        dirty.Compare(Frame(&texture));
        EXPECT_FALSE(dirty.any());
        RenderFrame next = Frame(&texture);
        c.change(next, texture);
        dirty.Compare(next);
        EXPECT_EQ(Marked(dirty), c.bands);
        EXPECT_EQ(dirty.any(), !c.bands.empty());
    }
}

TEST(DirtyBands, MarksEveryBandWhenTheKeptPixelsCannotServe) {
    eng::Texture texture(4, 4);
    struct Case {
        std::string what;
        void (*change)(RenderFrame&, DirtyBands&);
    } cases[] = {
        {"told to (the window was uncovered)", [](RenderFrame&, DirtyBands& d) { d.MarkAll(); }},
        {"another clear colour",
         [](RenderFrame& f, DirtyBands&) {
             f.clear = {0, 0, 1, 1};
         }},
        {"another size", [](RenderFrame& f, DirtyBands&) { f.height = 600; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DirtyBands dirty(kRows);
        dirty.Compare(Frame(&texture));
        RenderFrame next = Frame(&texture);
        c.change(next, dirty);
        dirty.Compare(next);
        EXPECT_TRUE(dirty.all());
    }
}

TEST(DirtyBands, AnotherTextureInTheSameQuadIsAChange) {
    // A texture made where a freed one lay may share its address and version: its serial differs.
    auto first = std::make_unique<eng::Texture>(4, 4);
    DirtyBands dirty(kRows);
    dirty.Compare(Frame(first.get()));
    first.reset();
    auto second = std::make_unique<eng::Texture>(4, 4);
    RenderFrame next = Frame(second.get());
    dirty.Compare(next);
    EXPECT_EQ(Marked(dirty), std::vector<int>{9});
}

}  // namespace
