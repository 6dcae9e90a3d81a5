// Jump up the platforms, played through taps: the zone's ends per band, the climb and its
// clear, the miss and its fall, the taps that must not jump, and the timeouts.
#include <cmath>
#include <set>

#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/run/Timer.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "kit/SceneKit.h"
#include "minigames/game11/Game11Scene.h"
#include "minigames/game11/Game11_Mgr.h"
#include "minigames/game11/Game11_Player.h"
#include "support/GameTest.h"
#include "ui/settings/StageSettings.h"

using namespace eng;

namespace {

constexpr Vec2 kOpenSky{540, 860};  // over the world, clear of every control
// The narrowest zone is 4.4 to 5.6, at stage 30 and on hard, so 5 is a hit whatever band a test
// plays.
constexpr float kMiddle = 5.0f;     // inside every band's zone

// Play() has to run first in a test: TapAt() and Falling() work on game_, which it fills and
// replaces on each call. A pointer kept from an earlier Play() belongs to the scene loaded before.
class Game11Test : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game11", WithStageSettings(BuildGame11Scene));
        RegisterPlainScene("GameOver");
        StartServices();
    }
    // A fresh stage, its platforms laid out; the last stage's scene change first runs out.
    Game11_Mgr* Play(int stage = 1, bool hard = false) {
        // Decided() reads this same flag, so a scene change left over from the last stage would
        // pass for an outcome of the new one. The 600 frames bound the wait, so that a change that
        // never finishes cannot hang the test.
        for (int i = 0; i < 600 && ScenesMgr::Instance()->m_bSceneChanging; ++i) Frames(1);
        // Stage and difficulty go in before the load, because the new scene's zone, speed and bar
        // depend on them.
        DataMgr::Instance()->m_nStage = stage;
        DataMgr::Instance()->m_bDifficulty = hard;
        SceneManager::LoadScene("Game11");
        Frames(2);
        game_ = FindObjectOfType<Game11_Mgr>();
        return game_;
    }
    // A tap read with the needle exactly at `value`.
    void TapAt(float value) {
        // The needle moves by itself from frame to frame, so it is placed right before the tap and
        // not earlier.
        game_->m_gSlider->SetValue(value);
        Tap(kOpenSky);
    }
    // One counted jump, then the pause and 0.05 s more, so that the next tap is read again. Only
    // for hits: a miss decides the stage.
    void HitAndRest() {
        TapAt(kMiddle);
        Seconds(Game11_Mgr::kPauseSeconds + 0.05f);
    }
    float CameraY() const { return Camera::main()->transform().position().y; }
    // True for a clear and for a loss alike, so the tests read DataMgr's m_bDie afterwards to tell
    // which one it was.
    bool Decided() const { return ScenesMgr::Instance()->m_bSceneChanging; }
    // The fall shows in the body's type: it is not yet Dynamic while the character is still rising
    // from a missed jump.
    bool Falling() const {
        return game_->m_gPlayer->GetComponent<RigidBody2D>()->bodyType() == RigidBody2D::BodyType::Dynamic;
    }
    SceneObject& SettingsButton() const { return *Find("Btn_Setting"); }

    Game11_Mgr* game_ = nullptr;
};

TEST_F(Game11Test, EachBandSetsItsZoneAndBarAndBothEndsOfTheZoneAreHits) {
    struct Case {
        int stage;
        bool hard;
        float low, high, speed;
        const char* bar;
    };
    // The first and last stage of each band are paired, so a limit off by one shows up: 9 against
    // 10, 19 against 20, 29 against 30. Stages 10 to 19 and 20 to 29 differ only in speed, 9
    // against 10. Hard mode at stage 1 must match stage 30.
    const Case cases[] = {
        {1, false, 3.1f, 6.9f, 9, "long_bar0"},     {9, false, 3.1f, 6.9f, 9, "long_bar0"},
        {10, false, 3.75f, 6.25f, 9, "long_bar1"},  {19, false, 3.75f, 6.25f, 9, "long_bar1"},
        {20, false, 3.75f, 6.25f, 10, "long_bar1"}, {29, false, 3.75f, 6.25f, 10, "long_bar1"},
        {30, false, 4.4f, 5.6f, 11, "long_bar2"},   {1, true, 4.4f, 5.6f, 11, "long_bar2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << (c.hard ? " hard" : ""));
        Game11_Mgr* game = Play(c.stage, c.hard);
        EXPECT_FLOAT_EQ(game->m_fMinvalue, c.low);
        EXPECT_FLOAT_EQ(game->m_fMaxValue, c.high);
        EXPECT_FLOAT_EQ(game->m_fSliderSpeed, c.speed);
        // The picture is looked up as the slider's first child, so the order of its children in
        // the scene matters here.
        const auto* picture = game->m_gSlider->transform().GetChild(0)->sceneObject().GetComponent<Image>();
        EXPECT_EQ(picture->sprite(), scenekit::Art(std::string("Game/Game11/Game11/") + c.bar));

        TapAt(c.low);
        EXPECT_EQ(game->m_nPlayerJumpCount, 1) << "the zone's bottom";
        Seconds(Game11_Mgr::kPauseSeconds + 0.05f);
        TapAt(c.high);
        EXPECT_EQ(game->m_nPlayerJumpCount, 2) << "the zone's top";
        Seconds(Game11_Mgr::kPauseSeconds + 0.05f);
        // nextafter gives the nearest float above the end, so any tolerance added to the zone's
        // comparison would fail here. Both ends themselves count as hits.
        TapAt(std::nextafter(c.high, 10.0f));
        EXPECT_EQ(game->m_nPlayerJumpCount, 2) << "just above the zone";
        EXPECT_TRUE(game->m_bIsStop);

        // The miss above has ended that stage, so the lower side needs a new one. From here the
        // checks go through game_, since the local pointer still refers to the earlier load.
        Play(c.stage, c.hard);
        TapAt(std::nextafter(c.low, 0.0f));
        EXPECT_EQ(game_->m_nPlayerJumpCount, 0) << "just below the zone";
        // Long enough for a miss to be decided, which takes about 0.8 s.
        Seconds(1);
        EXPECT_TRUE(Decided());
        EXPECT_TRUE(DataMgr::Instance()->m_bDie);
    }
}

TEST_F(Game11Test, FourHitsClimbTheZigzagAndClearWithTwentyOneSecondAfterTheLast) {
    Game11_Mgr* game = Play();
    EXPECT_EQ(DataMgr::Instance()->m_eCharacterName, DataMgr::CHARACTER_FIPPA);
    ASSERT_EQ(game->m_gMonsterList.size(), 5u);
    // Even platforms stand right and odd ones left, 2 units apart in height: number 0 at (1.5,
    // -3), number 1 at (-1.5, -1), number 4 at (1.5, 5).
    for (int i = 0; i < 5; ++i) {
        const Vec3 at = game->m_gMonsterList[static_cast<size_t>(i)]->transform().localPosition();
        EXPECT_FLOAT_EQ(at.x, i % 2 == 0 ? 1.5f : -1.5f) << i;
        EXPECT_FLOAT_EQ(at.y, 2.0f * static_cast<float>(i) - 3.0f) << i;
    }
    // One camera climb is twice the height of the character's collider. It is measured before the
    // first jump, along with the camera's starting height, so that every later check compares with
    // the untouched stage.
    const float climb = 2 * game->m_gPlayer->GetComponent<Collider2D>()->bounds().height;
    const float camera = CameraY();
    // The first hit leaves the camera where it was, so the entry for hit n is n - 1 climbs. The
    // fourth is checked after the loop, once the stage is decided.
    const float expected[] = {0, 1, 2, 3};  // climbs after the second, third and fourth hits
    for (int hit = 1; hit <= 3; ++hit) {
        // ClipStarts is a running count, so it is read before each hit and compared by its
        // increase.
        const int jumps = ClipStarts("Game14_Jump");
        HitAndRest();
        EXPECT_EQ(ClipStarts("Game14_Jump"), jumps + 1) << "each jump is heard";
        EXPECT_NEAR(CameraY(), camera + expected[hit - 1] * climb, 1e-3f) << "after hit " << hit;
        // Platform 0 is never landed on by a jump: hit 1 ends on platform 1, hit 3 on platform 3.
        // The character's centre rests 0.72 above the platform's position.
        const Vec3 landing = game->m_gMonsterList[static_cast<size_t>(hit)]->transform().position();
        EXPECT_NEAR(game->m_gPlayer->transform().position().y, landing.y + 0.72f, 1e-3f) << hit;
        EXPECT_FALSE(game->m_gPlayer->GetComponent<Animator>()->GetBool(Game11_Player::kJumpBool)) << "landed";
    }
    TapAt(kMiddle);
    // Stops 0.1 s short of the pause's end; the 0.15 s that follow pass it by 0.05 s.
    Seconds(Game11_Mgr::kPauseSeconds - 0.1f);
    EXPECT_FALSE(Decided()) << "the clear waits for the pause";
    Seconds(0.15f);
    ASSERT_TRUE(Decided());
    EXPECT_FALSE(DataMgr::Instance()->m_bDie);
    EXPECT_EQ(DataMgr::Instance()->m_nAddScore, 20 + 100);
    EXPECT_FALSE(game->m_tTimer->m_bTimering);
    EXPECT_NEAR(CameraY(), camera + 3 * climb, 1e-3f);
}

TEST_F(Game11Test, AMissJumpsShortFallsAndLosesAfterPointEightSeconds) {
    Game11_Mgr* game = Play();
    const float startY = game->m_gPlayer->transform().position().y;
    // 0.5 lies far below stage 1's zone, which starts at 3.1. The waits below add up from this
    // tap: still rising at 0.25 s, falling by 0.35 s, undecided around 0.7 s and lost by about
    // 0.85 s.
    TapAt(0.5f);
    EXPECT_TRUE(game->m_bIsStop);
    Seconds(0.25f);
    EXPECT_FALSE(Falling()) << "still on the way up";
    Seconds(0.1f);
    EXPECT_TRUE(Falling());
    // The needle is in the zone, so this tap would count if the miss did not block it.
    TapAt(kMiddle);
    EXPECT_EQ(game->m_nPlayerJumpCount, 0) << "a tap after a miss does nothing";
    Seconds(0.35f);
    EXPECT_FALSE(Decided());
    Seconds(0.15f);
    ASSERT_TRUE(Decided());
    EXPECT_TRUE(DataMgr::Instance()->m_bDie);
    // Ending half a unit below the start shows that the character fell past its platform and did
    // not just drop back onto it.
    EXPECT_LT(game->m_gPlayer->transform().position().y, startY - 0.5f);
}

TEST_F(Game11Test, TapsInThePauseHeldFingersAndTapsOnTheSettingsButtonNeverJump) {
    Game11_Mgr* game = Play();
    TapAt(kMiddle);
    Seconds(0.5f);
    TapAt(kMiddle);
    EXPECT_EQ(game->m_nPlayerJumpCount, 1) << "in the pause";
    TouchDown(kOpenSky);  // put down in the pause and held past its end
    Seconds(0.6f);
    ASSERT_FALSE(game->m_bIsStop);
    // With the needle in the zone, a held finger mistaken for a new tap would raise the count.
    game->m_gSlider->SetValue(kMiddle);
    Frames(2);
    EXPECT_EQ(game->m_nPlayerJumpCount, 1) << "a held finger";
    TouchUp(kOpenSky);

    // Two fingers in one frame: only the last in the touch list is read.
    game->m_gSlider->SetValue(kMiddle);
    // Both touches are injected with no frame between them, so the game meets them together. The
    // order of the calls is the order in the touch list.
    Input::InjectTouchDown(0, kOpenSky);
    Input::InjectTouchDown(1, scenekit::ScreenCenter(SettingsButton()));
    Frames(1);
    EXPECT_EQ(game->m_nPlayerJumpCount, 1) << "the last finger is on the settings button";
    EXPECT_FALSE(game->m_bIsStop);
    Input::InjectTouchUp(0, kOpenSky);
    Input::InjectTouchCancel(1);
    Frames(2);
    // The same fingers in reverse order: finger 0 now comes last and is in the open. That shows
    // the place in the list decides, not the finger's number. The needle is not set again, so its
    // drift from 5 over these few frames has to stay within 3.1 to 6.9.
    Input::InjectTouchDown(1, scenekit::ScreenCenter(SettingsButton()));
    Input::InjectTouchDown(0, kOpenSky);
    Frames(1);
    EXPECT_EQ(game->m_nPlayerJumpCount, 2) << "the last finger is in the open";
    Input::InjectTouchCancel(1);
    Input::InjectTouchUp(0, kOpenSky);
    Seconds(Game11_Mgr::kPauseSeconds + 0.05f);

    // The pause is over and the needle is in the zone, so only the button under the finger can
    // keep this tap from jumping.
    game->m_gSlider->SetValue(kMiddle);
    Tap(scenekit::ScreenCenter(SettingsButton()));
    EXPECT_EQ(game->m_nPlayerJumpCount, 2) << "on the settings button";
}

TEST_F(Game11Test, TheNeedleBouncesBetweenTheEndsAndRestartsFromEitherEndAfterAHit) {
    Game11_Mgr* game = Play();
    Slider& bar = *game->m_gSlider;
    // Placed 0.05 short of the end, so that three frames are enough to reach it and turn. The flag
    // is true while the needle moves down and false while it moves up.
    bar.SetValue(bar.maxValue() - 0.05f);
    Frames(3);
    EXPECT_TRUE(game->m_bIsCheckValue) << "turned at the top";
    EXPECT_LT(bar.value(), bar.maxValue());
    bar.SetValue(bar.minValue() + 0.05f);
    Frames(3);
    EXPECT_FALSE(game->m_bIsCheckValue) << "turned at the bottom";

    // Collects which end each seed restarted from. Two entries at the close mean that both ends
    // came up, so neither branch went untested.
    std::set<bool> restartedAtTop;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        // Seeded before the stage loads, so that each round's draws are repeatable.
        Random::InitState(seed);
        game = Play();
        TapAt(kMiddle);
        const float rested = game->m_gSlider->value();
        Seconds(Game11_Mgr::kPauseSeconds - 0.05f);
        EXPECT_FLOAT_EQ(game->m_gSlider->value(), rested) << "frozen in the pause";
        // Goes one frame past the pause. The needle has then barely left its end, which is why 0.5
        // is enough tolerance to tell top from bottom.
        Seconds(0.05f + 1.0f / 60);
        // Index 0 restarts at the top and moves down; otherwise the needle starts at the bottom
        // and moves up.
        const bool top = game->m_nRandomIndex == 0;
        EXPECT_EQ(game->m_bIsCheckValue, top);
        EXPECT_NEAR(game->m_gSlider->value(), top ? game->m_gSlider->maxValue() : game->m_gSlider->minValue(), 0.5f);
        restartedAtTop.insert(top);
    }
    EXPECT_EQ(restartedAtTop.size(), 2u);
}

TEST_F(Game11Test, TheTimerLosesTheStageAlsoInTheSecondBeforeTheClear) {
    Game11_Mgr* game = Play();
    Seconds(Game11_Mgr::kStageSeconds + 0.1f);
    ASSERT_TRUE(Decided());
    EXPECT_TRUE(DataMgr::Instance()->m_bDie);

    game = Play();
    for (int hit = 0; hit < 3; ++hit) HitAndRest();
    // The timer's slider holds the time left, so 0.5 runs out inside the pause that follows the
    // fourth hit. The climb is complete by then but the clear is not yet given, and the loss must
    // win.
    game->m_tTimer->m_sSlider->SetValue(0.5f);
    TapAt(kMiddle);
    EXPECT_EQ(game->m_nPlayerJumpCount, 4);
    Seconds(Game11_Mgr::kPauseSeconds + 0.1f);
    ASSERT_TRUE(Decided());
    EXPECT_TRUE(DataMgr::Instance()->m_bDie);
    EXPECT_FALSE(game->m_gPlayer->GetComponent<Animator>()->GetBool(Game11_Player::kHappyBool))
        << "no clear is celebrated after the loss";
    EXPECT_FALSE(game->m_tTimer->m_bTimering);
}

}  // namespace
