// Shake down the grapes: taps counted on the lift of the first finger, two per bunch, none
// while waiting or paused or over the interface; the bar's length per band; the outcomes.
#include <set>
#include <vector>

#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/run/Timer.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "kit/SceneKit.h"
#include "minigames/game04/Game4Scene.h"
#include "minigames/game04/Game4_Stem.h"
#include "support/GameTest.h"

using namespace eng;

namespace {

// Drives the real grape scene through simulated touches and then reads the stem's counters, the
// timer and the run's shared state. Play writes the stage and difficulty into DataMgr before it
// loads the scene, and PlayStarted also waits out the start delay, because taps count only from
// then on. Outcomes are read from ScenesMgr, whose changing flag says the stage is decided, and
// from DataMgr, whose die flag tells a loss from a clear.
constexpr Vec2 kOpenSky{540, 700};  // a screen point over the world, clear of the interface

class Game4Test : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game4", BuildGame4Scene);
        RegisterPlainScene("GameOver");
        StartServices();
    }
    Game4_Stem* Play(int stage, bool hard = false) {
        DataMgr::Instance()->m_nStage = stage;
        DataMgr::Instance()->m_bDifficulty = hard;
        SceneManager::LoadScene("Game4");
        Frames(1);
        return FindObjectOfType<Game4_Stem>();
    }
    // For tests that need counted taps: on return the timer is running and no tap has been made.
    Game4_Stem* PlayStarted() {
        Game4_Stem* stem = Play(1);
        Seconds(Game4_Stem::kStartDelay);
        return stem;
    }
    void Taps(int n) {
        for (int i = 0; i < n; ++i) Tap(kOpenSky);
    }
};

// With three bunches, five taps leave the stage undecided and the sixth clears it.
TEST_F(Game4Test, TwoTapsPerBunchClearTheVine) {
    Game4_Stem* stem = PlayStarted();
    ASSERT_TRUE(stem->m_tTimer->m_bTimering);
    const int bunches = static_cast<int>(stem->m_tGrapes.size());
    ASSERT_GE(bunches, 3);
    // Heights are taken before any tap, since a dropped bunch moves and its starting place could
    // not be read afterwards.
    std::vector<float> hanging;
    for (Transform* bunch : stem->m_tGrapes) hanging.push_back(bunch->position().y);
    EXPECT_EQ(stem->m_tGrapes.front(), stem->transform().GetChild(bunches - 1)) << "the last child drops first";
    Taps(2 * bunches - 1);
    EXPECT_FALSE(ScenesMgr::Instance()->m_bSceneChanging);
    Taps(1);
    EXPECT_TRUE(ScenesMgr::Instance()->m_bSceneChanging);
    EXPECT_FALSE(DataMgr::Instance()->m_bDie);
    EXPECT_FALSE(stem->m_tTimer->m_bTimering);
    EXPECT_EQ(DataMgr::Instance()->m_eCharacterName, DataMgr::CHARACTER_NUBBI);
    Seconds(0.4f);  // the scene is still covering
    for (int i = 0; i < bunches; ++i) EXPECT_LT(stem->m_tGrapes[i]->position().y, hanging[i] - 1) << "bunch " << i;
}

// Three taps drop one bunch and leave one tap over. Two more would complete a second bunch if they
// still counted, so a count of 1 after the timeout shows they were ignored.
TEST_F(Game4Test, TooFewTapsLoseOnTheTimeoutAndLaterTapsDropNothing) {
    Game4_Stem* stem = PlayStarted();
    Taps(3);
    Seconds(4.0f);
    EXPECT_TRUE(ScenesMgr::Instance()->m_bSceneChanging);
    EXPECT_TRUE(DataMgr::Instance()->m_bDie);
    Taps(2);
    EXPECT_EQ(stem->nGrapesCount, 1);
}

TEST_F(Game4Test, TheFirstTapNeverDropsAndTheSecondDropsTheNextBunch) {
    Game4_Stem* stem = PlayStarted();
    Transform& next = *stem->m_tGrapes[0];
    const float hanging = next.position().y;
    Taps(1);
    Seconds(0.3f);
    EXPECT_EQ(stem->nGrapesCount, 0);
    EXPECT_FLOAT_EQ(next.position().y, hanging);
    Taps(1);
    Seconds(0.3f);
    EXPECT_EQ(stem->nGrapesCount, 1);
    // The tap count starts again from zero with each drop, so the next bunch needs two fresh taps.
    EXPECT_EQ(stem->nTouchCount, 0);
    EXPECT_LT(next.position().y, hanging - 1);
}

TEST_F(Game4Test, AHeldFingerCountsOnlyWhenLifted) {
    Game4_Stem* stem = PlayStarted();
    TouchDown(kOpenSky);
    Frames(30);
    EXPECT_EQ(stem->nTouchCount, 0);
    TouchDown(kOpenSky + Vec2{100, 0}, 1);  // a second finger comes and goes meanwhile
    TouchUp(kOpenSky + Vec2{100, 0}, 1);
    EXPECT_EQ(stem->nTouchCount, 0);
    TouchUp(kOpenSky);
    EXPECT_EQ(stem->nTouchCount, 1);
}

TEST_F(Game4Test, TapsWhileWaitingPausedOrOnTheInterfaceDoNotCount) {
    Game4_Stem* stem = Play(1);
    Taps(2);
    // The sum matters: two counted taps would drop a bunch and put nTouchCount back to 0, so that
    // counter alone would hide them.
    EXPECT_EQ(stem->nTouchCount + stem->nGrapesCount, 0) << "before the count starts";
    Seconds(Game4_Stem::kStartDelay);
    Time::setTimeScale(0);
    Taps(2);
    // Time must run again before the taps below, the last of which has to count.
    Time::setTimeScale(1);
    EXPECT_EQ(stem->nTouchCount + stem->nGrapesCount, 0) << "while paused";
    Tap(scenekit::ScreenCenter(stem->m_tTimer->sceneObject()));
    EXPECT_EQ(stem->nTouchCount, 0) << "on the timer bar";
    Taps(1);
    EXPECT_EQ(stem->nTouchCount, 1);
}

TEST_F(Game4Test, TheBarLengthFollowsTheBand) {
    struct Case {
        int stage;
        bool hard;
        float low, high;
    };
    // Equal bounds mean a fixed length; stage 15 may fall anywhere from 3.5 to 3.9. Hard mode
    // gives stage 1 the 3 seconds of stage 30.
    const Case cases[] = {{1, false, 4, 4},  {9, false, 4, 4},  {15, false, 3.5f, 3.9f}, {25, false, 3.3f, 3.5f},
                          {30, false, 3, 3}, {44, false, 3, 3}, {1, true, 3, 3}};
    for (const Case& c : cases) {
        Game4_Stem* stem = Play(c.stage, c.hard);
        const Slider& bar = *stem->m_tTimer->m_sSlider;
        EXPECT_GE(bar.maxValue(), c.low - 1e-4f) << c.stage;
        EXPECT_LE(bar.maxValue(), c.high + 1e-4f) << c.stage;
        EXPECT_FLOAT_EQ(bar.value(), bar.maxValue()) << "starts full at stage " << c.stage;
    }
    // A set keeps only distinct lengths, so more than one entry from six seeds proves the length
    // is drawn, and fixed seeds make the result repeatable.
    std::set<float> drawn;
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        Random::InitState(seed);
        drawn.insert(Play(15)->m_tTimer->m_sSlider->maxValue());
    }
    EXPECT_GT(drawn.size(), 1u) << "stage 15's length differs from stage to stage";
}

}  // namespace
