// Wipe the window: the brush under the finger at any screen size, each texel counted once,
// the clean threshold on a layer whose top row the brush cannot reach, and the outcomes.
#include <memory>

#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/run/Timer.h"
#include "core/text/Catalogue.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"
#include "minigames/game06/Game6Scene.h"
#include "minigames/game06/Game6_Control.h"
#include "minigames/game06/Scratch.h"
#include "services/SoundMgr.h"
#include "support/GameTest.h"

using namespace eng;

namespace {

class Game6Test : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game6", BuildGame6Scene);
        RegisterPlainScene("GameOver");
        StartServices();
    }
    void TearDown() override { Screen::SetSize(Screen::kDesignWidth, Screen::kDesignHeight); }
    Scratch* Play(int stage = 1) {
        DataMgr::Instance()->m_nStage = stage;
        SceneManager::LoadScene("Game6");
        Frames(1);
        return FindObjectOfType<Scratch>();
    }
    static Vec2 ScreenOfTexel(const Scratch& s, int x, int y) {
        const ScreenQuad q = s.rect->screenQuad();
        return q.origin + q.axisU * ((x + 0.5f) / s.foilTex->width()) + q.axisV * ((y + 0.5f) / s.foilTex->height());
    }
    void TapTexel(const Scratch& s, int x, int y) { Tap(ScreenOfTexel(s, x, y)); }
    // Strokes across the layer, one brush height apart, as a player rubs.
    void WipeAll(const Scratch& s) {
        const int b = s.brushSize;
        for (int y = b; y < s.foilTex->height() + b; y += 2 * b) {
            const int row = std::min(y, s.foilTex->height() - 1);
            TouchDown(ScreenOfTexel(s, 0, row));
            for (int x = b; x < s.foilTex->width() + b; x += b)
                TouchMove(ScreenOfTexel(s, std::min(x, s.foilTex->width() - 1), row));
            TouchUp(ScreenOfTexel(s, s.foilTex->width() - 1, row));
        }
    }
    static float AlphaAt(const Scratch& s, int x, int y) { return s.foilTex->GetPixel(x, y).a; }
    static int ClearTexels(const Scratch& s) {
        int clear = 0;
        for (int y = 0; y < s.foilTex->height(); ++y) {
            for (int x = 0; x < s.foilTex->width(); ++x) clear += AlphaAt(s, x, y) == 0;
        }
        return clear;
    }
};

TEST_F(Game6Test, WipingTheWholePaneCleansItAndClearsOneSecondLater) {
    Scratch* s = Play();
    WipeAll(*s);
    ASSERT_TRUE(s->m_bGameEnd);
    EXPECT_GE(s->Count, s->maxcount - s->CleanMargin());
    EXPECT_EQ(s->m_tCleanShare->text(), Tr("game6.clean", {"100"}));
    EXPECT_FALSE(s->m_ImageScratch->activeSelf());
    EXPECT_EQ(s->m_gNubbi_Mouth->GetComponent<Image>()->sprite(), s->m_sMouthEnd);
    Timer* timer = FindObjectOfType<Game6_Control>()->m_tTimer;
    EXPECT_FALSE(timer->m_bTimering);
    Seconds(0.9f);
    EXPECT_FALSE(ScenesMgr::Instance()->m_bSceneChanging);
    Seconds(0.2f);
    EXPECT_TRUE(ScenesMgr::Instance()->m_bSceneChanging);
    EXPECT_FALSE(DataMgr::Instance()->m_bDie);
    EXPECT_EQ(DataMgr::Instance()->m_eCharacterName, DataMgr::CHARACTER_NUBBI);
}

TEST_F(Game6Test, TheTimeoutLosesAndStopsTheRubbing) {
    Scratch* s = Play();
    Seconds(Game6_Control::kStartDelay + 9.0f + 0.05f);
    EXPECT_TRUE(ScenesMgr::Instance()->m_bSceneChanging);
    EXPECT_TRUE(DataMgr::Instance()->m_bDie);
    TapTexel(*s, 150, 190);
    EXPECT_EQ(s->Count, 0);
}

TEST_F(Game6Test, EachTexelIsCountedOnceHoweverOftenItIsRubbed) {
    Scratch* s = Play();
    const int clearAtStart = ClearTexels(*s);
    EXPECT_EQ(clearAtStart, s->foilTex->width() * s->foilTex->height() - s->maxcount);
    TapTexel(*s, 150, 190);
    const int once = s->Count;
    EXPECT_GT(once, 0);
    TapTexel(*s, 150, 190);
    EXPECT_EQ(s->Count, once);
    TouchDown(ScreenOfTexel(*s, 150, 190));
    TouchMove(ScreenOfTexel(*s, 165, 200));
    TouchUp(ScreenOfTexel(*s, 180, 210));
    EXPECT_GT(s->Count, once);
    EXPECT_EQ(s->Count, ClearTexels(*s) - clearAtStart);
}

TEST_F(Game6Test, ATouchOffTheLayerErasesNothingAndIsSilent) {
    Scratch* s = Play();
    Seconds(2);  // the count's start sound is over
    ASSERT_FALSE(SoundMgr::Instance()->EffectisPlayer());
    const Vec2 leftOfLayer = ScreenOfTexel(*s, 0, 190) - Vec2{8, 0};
    TouchDown(leftOfLayer);
    TouchMove(leftOfLayer + Vec2{0, 100});
    TouchUp(leftOfLayer + Vec2{0, 200});
    EXPECT_EQ(s->Count, 0);
    EXPECT_FALSE(SoundMgr::Instance()->EffectisPlayer());
    TapTexel(*s, 0, 190);
    EXPECT_GT(s->Count, 0);
    EXPECT_TRUE(SoundMgr::Instance()->EffectisPlayer()) << "rubbing is heard";
}

// At two thirds of the design size the canvas is drawn at 2/3 scale: the 600 × 760 glass
// covers 400 × 506.7 pixels with its lower-left corner at (360 − 200, 640 − 13.3 − 253.3).
TEST_F(Game6Test, TheBrushLandsUnderTheFingerAtAnyScreenSize) {
    Screen::SetSize(720, 1280);
    Scratch* s = Play();
    const float perTexelX = 400.0f / s->foilTex->width(), perTexelY = (760 * 2 / 3.0f) / s->foilTex->height();
    const int tx = 100, ty = 120;
    Tap({160 + (tx + 0.5f) * perTexelX, 373.33f + (ty + 0.5f) * perTexelY});
    const int b = s->brushSize;
    EXPECT_EQ(AlphaAt(*s, tx, ty), 0);
    EXPECT_EQ(AlphaAt(*s, tx - b, ty - b), 0);
    EXPECT_GT(AlphaAt(*s, tx + b, ty), 0);
    EXPECT_GT(AlphaAt(*s, tx, ty + b), 0);
    EXPECT_GT(AlphaAt(*s, tx - b - 1, ty), 0);
}

TEST_F(Game6Test, TheBarLengthFollowsTheBand) {
    Play(25);
    const Slider& bar = *FindObjectOfType<Game6_Control>()->m_tTimer->m_sSlider;
    EXPECT_FLOAT_EQ(bar.maxValue(), 7);
    EXPECT_FLOAT_EQ(bar.value(), 7);
    const struct {
        int stage;
        bool hard;
        float seconds;
    } cases[] = {{1, false, 9}, {9, false, 9}, {10, false, 8}, {29, false, 7}, {30, false, 6}, {2, true, 6}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Game6_Control::StageSeconds(c.stage, c.hard), c.seconds) << c.stage;
}

// A fast stroke moves several brush widths between two frames: the whole path is cleared, and
// the share shown rises with it.
TEST_F(Game6Test, AFastStrokeClearsItsWholePathAndTheShareShowsIt) {
    Scratch* s = Play();
    EXPECT_EQ(s->m_tCleanShare->text(), Tr("game6.clean", {"0"}));
    TouchDown(ScreenOfTexel(*s, 20, 190));
    TouchMove(ScreenOfTexel(*s, 280, 190));
    TouchUp(ScreenOfTexel(*s, 280, 190));
    for (const int x : {60, 100, 150, 200, 240}) EXPECT_EQ(AlphaAt(*s, x, 190), 0) << "column " << x;
    EXPECT_GT(AlphaAt(*s, 150, 190 + 2 * s->brushSize), 0) << "and no more than the path";
    const int percent = s->Count * 100 / (s->maxcount - s->CleanMargin());
    EXPECT_GT(percent, 0);
    EXPECT_EQ(s->m_tCleanShare->text(), Tr("game6.clean", {std::to_string(percent)}));
    // A new touch starts a new stroke: nothing is cleared between the last one's end and it.
    Tap(ScreenOfTexel(*s, 20, 60));
    EXPECT_GT(AlphaAt(*s, 150, 125), 0);
}

// What may stay on a clean window: the fixed 50 texels on a small layer, one per cent of a
// large one (the stage's 300 × 380 layer keeps about 1,100).
TEST(ScratchMarginTest, TheMarginGrowsWithTheLayer) {
    const struct {
        int counted, margin;
    } cases[] = {{0, 50}, {3000, 50}, {5000, 50}, {9900, 99}, {10000, 100}, {114000, 1140}};
    for (const auto& c : cases) EXPECT_EQ(Scratch::CleanMarginFor(c.counted), c.margin) << c.counted;
}

// A layer of 300 × 121 texels whose top row is opaque: 9,899 opaque texels in a block at the
// left, one alone in the middle, 100 more at the right, and 30 so faint no one can see them.
// The top row cannot be rubbed and the faint ones cannot be seen, so neither counts; the window
// is then clean once 9,900 of the 10,000 others are gone.
class ScratchThresholdTest : public testsupport::GameTest {
protected:
    static constexpr int kW = 300, kH = 121;
    static std::shared_ptr<Texture> Layer() {
        auto t = std::make_shared<Texture>(kW, kH);
        const Color grime{0.5f, 0.4f, 0.3f, 1};
        for (int x = 0; x < kW; ++x) t->SetPixel(x, kH - 1, grime);
        for (int y = 0; y < 98; ++y) {
            for (int x = 0; x < 100; ++x) t->SetPixel(x, y, grime);
        }
        for (int x = 0; x < 99; ++x) t->SetPixel(x, 98, grime);
        t->SetPixel(150, 50, grime);
        for (int x = 200; x < 300; ++x) t->SetPixel(x, 80, grime);
        for (int x = 150; x < 180; ++x) t->SetPixel(x, 110, Color{0.5f, 0.4f, 0.3f, Scratch::kVisibleAlpha * 0.5f});
        t->Apply();
        return t;
    }
    void SetUp() override {
        LoadScene("Layer", [this] {
            scenekit::CreateMainCamera(Color::Black());
            Transform& canvas = scenekit::CreateCanvas();
            RectTransform& rect = scenekit::CreateUiObject("Layer", canvas, {0, 0}, {kW, kH});
            rect.sceneObject().AddComponent<RawImage>()->SetTexture(Layer());
            scratch = rect.sceneObject().AddComponent<Scratch>();
            scratch->gfoilImg = &rect.sceneObject();
            scratch->m_ImageScratch = &rect.sceneObject();
            scratch->brushSize = 10;
            if (covered_) scratch->m_lCovers = {CoverOverTheRightHalf(canvas)};
        });
        Frames(1);
    }
    // Canvas centre = screen centre at the design size, one texel per pixel.
    void TapTexel(int x, int y) { Tap({540 - kW / 2.0f + x + 0.5f, 960 - kH / 2.0f + y + 0.5f}); }
    // An opaque picture over columns 150 … 299, as the window frame lies over the glass's rim.
    static Image* CoverOverTheRightHalf(Transform& canvas) {
        auto solid = std::make_shared<Texture>(2, 2);
        for (int i = 0; i < 4; ++i) solid->SetPixel(i % 2, i / 2, Color{1, 1, 1, 1});
        solid->Apply();
        Image* cover = scenekit::CreateImage("Cover", canvas, "", {kW / 4.0f, 0}, {kW / 2.0f, kH});
        cover->SetSprite(Sprite::Create(solid));
        return cover;
    }
    bool covered_ = false;
    Scratch* scratch = nullptr;
};

class CoveredScratchTest : public ScratchThresholdTest {
protected:
    void SetUp() override {
        covered_ = true;
        ScratchThresholdTest::SetUp();
    }
};

// The lone texel and the 100 at the right lie under the cover: the player cannot see them, so
// the block alone makes the window clean (uncovered, the same rubbing leaves it one short).
TEST_F(CoveredScratchTest, GrimeUnderACoverDoesNotStandBetweenThePlayerAndTheClear) {
    EXPECT_EQ(scratch->maxcount, 9899);
    for (int y = 10; y < kH; y += 20) {
        for (int x = 10; x < 100; x += 20) TapTexel(x, y);
    }
    EXPECT_TRUE(scratch->m_bGameEnd);
    EXPECT_EQ(scratch->foilTex->GetPixel(150, 50).a, 1) << "the hidden grime is still there";
}

TEST_F(ScratchThresholdTest, CleanWithAHundredTexelsLeftNotWithAHundredAndOne) {
    EXPECT_EQ(scratch->maxcount, 10000);
    TapTexel(160, 110);
    EXPECT_EQ(scratch->foilTex->GetPixel(165, 110).a, 0) << "the brush clears faint grime";
    EXPECT_EQ(scratch->Count, 0) << "but it does not count";
    for (int y = 10; y < kH; y += 20) {
        for (int x = 10; x < 100; x += 20) TapTexel(x, y);
    }
    EXPECT_EQ(scratch->Count, 9899);
    EXPECT_FALSE(scratch->m_bGameEnd);
    TapTexel(150, 50);
    EXPECT_EQ(scratch->Count, 9900);
    EXPECT_TRUE(scratch->m_bGameEnd);
    EXPECT_FALSE(scratch->m_ImageScratch->activeSelf());
}

TEST_F(ScratchThresholdTest, ABrushAtTheRightEdgeReachesTheLastColumn) {
    TapTexel(kW - 1, 80);
    EXPECT_EQ(scratch->foilTex->GetPixel(kW - 1, 80).a, 0);
    EXPECT_EQ(scratch->Count, 11) << "columns 289 … 299 of row 80";
}

}  // namespace
