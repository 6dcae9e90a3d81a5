// The background strip wraps each tile one tile length beyond the origin in all four
// directions, follows speed changes at once and stops on request; the mesh scroller keeps its
// offset within one repeat of the texture.
#include <memory>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "services/BG_MeshRenderer_Scroller.h"
#include "services/BG_Scroller.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

constexpr float kFrame = 1 / 64.0f;  // speeds times this are exact, so the thresholds are too

class BGScrollerTest : public testsupport::EngineTest {
protected:
    // n tiles of a 10 x 5 sprite (drawn at double scale), tile i at i lengths along `layout`.
    BG_Scroller* MakeStrip(BG_Scroller::SCROLLER direction, float speed, Vec3 layout, int n = 4) {
        auto sprite = std::make_shared<Sprite>(nullptr, Rect{0, 0, 1000, 500}, 100.0f);
        auto* strip = CreateObject("BG")->AddComponent<BG_Scroller>();
        strip->m_eScroller = direction;
        strip->m_fSpeed = speed;
        // Only the first tile starts at z = 3, the others at 0, so a test can see whether wrapping
        // also changes a tile's depth.
        for (int i = 0; i < n; ++i) {
            SceneObject* tile = CreateObject("Tile" + std::to_string(i), &strip->transform());
            tile->AddComponent<SpriteRenderer>()->SetSprite(sprite);
            tile->transform().SetLocalScale({2, 2, 1});
            tile->transform().SetPosition(layout * static_cast<float>(i) + Vec3{0, 0, i == 0 ? 3.0f : 0.0f});
            strip->m_tScroller.push_back(&tile->transform());
        }
        return strip;
    }
    void Run(int frames) { engine().RunFrames(frames, kFrame); }
};

// After 160 frames, or 2.5 seconds, speed 4 has moved the strip 10 units and speed 2 has moved it
// 5, exactly one sprite length each. A tile that stands on the threshold has not wrapped yet; the
// next frame takes it over.
TEST_F(BGScrollerTest, TheFirstTileReachesTheThresholdAtTwoAndAHalfSecondsAndWrapsTheFrameAfter) {
    struct Case {
        BG_Scroller::SCROLLER direction;
        float speed;
        Vec3 layout;
        Vec3 atThreshold, wrapped;
    };
    // In the first row the last tile stands at 20 when the first reaches -10. The next frame moves
    // the strip by 4 / 64 = 0.0625, so the first tile lands one length behind the last, at 19.9375
    // + 10 = 29.9375, and its z goes from 3 to 0. The vertical rows move 0.03125 a frame and end
    // at 15 - 0.03125 = 14.96875.
    const Case cases[] = {
        {BG_Scroller::SCROLLER_LEFT_X, 4, {10, 0, 0}, {-10, 0, 3}, {29.9375f, 0, 0}},
        {BG_Scroller::SCROLLER_RIGHT_X, 4, {-10, 0, 0}, {10, 0, 3}, {-29.9375f, 0, 0}},
        {BG_Scroller::SCROLLER_TOP_Y, 2, {0, -5, 0}, {0, 5, 3}, {0, -14.96875f, 0}},
        {BG_Scroller::SCROLLER_BOTTOM_Y, 2, {0, 5, 0}, {0, -5, 3}, {0, 14.96875f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.direction);
        BG_Scroller* strip = MakeStrip(c.direction, c.speed, c.layout);
        Run(160);
        EXPECT_EQ(strip->m_vBoundsLength, (Vec2{10, 5})) << "the sprite's own size, not the tile's scale";
        Transform& first = *strip->m_tScroller[0];
        EXPECT_EQ(first.position(), c.atThreshold);
        // The second tile has moved by the same distance as the first: from 10 by -10 to 0 in the
        // first row. The 3 is taken off because only the first tile had that depth.
        EXPECT_EQ(strip->m_tScroller[1]->position(), c.layout + (c.atThreshold - Vec3{0, 0, 3}));
        Run(1);
        EXPECT_EQ(first.position(), c.wrapped);
        Destroy(&strip->sceneObject());
        Run(1);
    }
}

// The positions follow from speed times frames / 64: 4 * 16 / 64 moves the tile to -1, speed 0
// keeps it there, and 8 * 8 / 64 takes it one further to -2. All stay well short of the wrap at
// -10.
TEST_F(BGScrollerTest, SpeedChangesApplyAtOnceAndStoppingLeavesTheTiles) {
    BG_Scroller* strip = MakeStrip(BG_Scroller::SCROLLER_LEFT_X, 4, {10, 0, 0});
    Transform& first = *strip->m_tScroller[0];
    Run(16);
    EXPECT_EQ(first.position().x, -1.0f);
    strip->SetBGSpeed(0);
    Run(30);
    EXPECT_EQ(first.position().x, -1.0f);
    strip->SetBGSpeed(8);
    EXPECT_EQ(strip->BGSpeed(), 8.0f);
    Run(8);
    EXPECT_EQ(first.position().x, -2.0f);
    strip->CoroutineAllStop();
    Run(30);
    EXPECT_EQ(first.position().x, -2.0f);
}

// The only tile has no SpriteRenderer, so there is no length to wrap by. Ten frames have to give
// one log line, not ten, and the tile stays at the origin although speed 4 would have moved it
// 0.625 units.
TEST_F(BGScrollerTest, AStripWithoutASpriteTileIsReportedAndStaysStill) {
    auto* strip = CreateObject("BG")->AddComponent<BG_Scroller>();
    strip->m_fSpeed = 4;
    strip->m_tScroller.push_back(&CreateObject("Bare", &strip->transform())->transform());
    Run(10);
    EXPECT_EQ(log().CountExact("BG_Scroller on BG has no sprite tile to measure"), 1);
    EXPECT_EQ(strip->m_tScroller[0]->position(), (Vec3{}));
}

TEST_F(BGScrollerTest, MeshScrollerIsOnTheBackgroundLayerAndWrapsItsOffsetWithinOneRepeat) {
    struct Case {
        float speed;
        int frames;
        float offset;
    };
    // The offset is speed * frames / 64 brought into the range from 0 up to but not including 1:
    // 300 frames give 1.171875 and wrap to 0.171875, -0.390625 becomes 0.609375, and 256 frames
    // give exactly 1, which wraps to 0.
    const Case cases[] = {{0.25f, 100, 0.390625f}, {0.25f, 300, 0.171875f}, {-0.25f, 100, 0.609375f}, {0.25f, 256, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " for " << c.frames << " frames");
        SceneObject* bg = CreateObject("Sky");
        auto* mesh = bg->AddComponent<MeshRenderer>();
        auto* scroller = bg->AddComponent<BG_MeshRenderer_Scroller>();
        scroller->fSpeed = c.speed;
        Run(c.frames);
        // The test sets neither mRender nor the sorting values, so the scroller has to find the
        // renderer on its own object.
        EXPECT_EQ(scroller->mRender, mesh);
        EXPECT_EQ(mesh->sortingLayerName(), "BG");
        EXPECT_EQ(mesh->sortingOrder(), 1);
        EXPECT_EQ(scroller->fOffset, c.offset);
        // The offset has to reach the texture as well as the field, along x only.
        EXPECT_EQ(mesh->mainTextureOffset(), (Vec2{c.offset, 0}));
        Destroy(bg);
    }
}

}  // namespace
