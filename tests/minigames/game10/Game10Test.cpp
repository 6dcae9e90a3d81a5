// Keep the character balanced: nothing moves before the start, the drift away from upright
// with no finger, the turn of a held finger whatever the lean, which half a press counts for,
// the two fall zones and where a fall takes the figure, and the timeout as the clear.
#include <set>

#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/run/Timer.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "minigames/game10/Game10Scene.h"
#include "minigames/game10/Game10_Player.h"
#include "support/GameTest.h"

using namespace eng;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kLowY = 400;  // a screen height clear of the timer bar and the settings button

class Game10Test : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game10", BuildGame10Scene);
        RegisterPlainScene("GameOver");
        StartServices();
    }
    Game10_Player* Play(int stage = 1, bool hard = false) {
        DataMgr::Instance()->m_nStage = stage;
        DataMgr::Instance()->m_bDifficulty = hard;
        SceneManager::LoadScene("Game10");
        Frames(1);
        return FindObjectOfType<Game10_Player>();
    }
    Game10_Player* PlayStarted() {
        Game10_Player* player = Play();
        Seconds(Game10_Player::kStartDelay);
        EXPECT_TRUE(player->m_bGameStart);
        return player;
    }
    static void Lean(Game10_Player& player, float angle) { player.transform().SetEulerAngles({0, 0, angle}); }
    Vec2 Left(const Game10_Player& p) const { return {p.m_fCenter / 2, kLowY}; }
    Vec2 Right(const Game10_Player& p) const { return {p.m_fCenter * 1.5f, kLowY}; }
    // The signed turn over `frames` frames, in degrees (counter-clockwise positive).
    float TurnOver(Game10_Player& player, int frames) {
        const float before = player.Angle();
        Frames(frames);
        float turn = player.Angle() - before;
        if (turn > 180) turn -= 360;
        if (turn < -180) turn += 360;
        return turn;
    }
    static bool Decided() { return ScenesMgr::Instance()->m_bSceneChanging; }
    static bool Lost() { return DataMgr::Instance()->m_bDie; }
};

TEST_F(Game10Test, NothingMovesOrListensBeforeTheStartThenTheFigureTipsCounterClockwise) {
    Game10_Player* player = Play();
    EXPECT_EQ(DataMgr::Instance()->m_eCharacterName, DataMgr::CHARACTER_FIPPA);
    TouchDown(Right(*player));
    Seconds(Game10_Player::kStartDelay - 0.1f);
    TouchUp(Right(*player));
    EXPECT_FLOAT_EQ(player->Angle(), 0);
    EXPECT_FALSE(player->m_tTimer->m_bTimering);
    Seconds(0.1f);
    ASSERT_TRUE(player->m_bGameStart);
    EXPECT_TRUE(player->m_tTimer->m_bTimering);
    EXPECT_TRUE(player->m_FootAnimator->GetBool(Game10_Player::kFootR));
    EXPECT_NEAR(TurnOver(*player, 6), player->speed() * 6 * kFrame, 0.01f) << "upright tips counter-clockwise";
}

TEST_F(Game10Test, WithNoFingerTheFigureTipsOnTheWayItLeans) {
    Game10_Player* player = PlayStarted();
    Lean(*player, 350);
    EXPECT_NEAR(TurnOver(*player, 6), -player->speed() * 6 * kFrame, 0.01f);
    EXPECT_FALSE(player->m_FootAnimator->GetBool(Game10_Player::kFootR)) << "the feet follow the lean";
    EXPECT_TRUE(player->m_FootAnimator->GetBool(Game10_Player::kFootL));
    Lean(*player, 10);
    EXPECT_NEAR(TurnOver(*player, 6), player->speed() * 6 * kFrame, 0.01f);
    EXPECT_TRUE(player->m_FootAnimator->GetBool(Game10_Player::kFootR));
}

// Pressing towards upright plays the stepping foot backwards ("Reverse" −1) until the finger
// lifts.
TEST_F(Game10Test, AHeldFingerTurnsAtTheSpeedInItsDirectionWhateverTheLean) {
    struct Case {
        float lean;
        bool left;
        float sign;  // of the turn
        float reverse;
    };
    for (const Case c :
         {Case{20, true, 1, 1}, Case{20, false, -1, -1}, Case{345, true, 1, -1}, Case{345, false, -1, 1}}) {
        Game10_Player* player = PlayStarted();
        Lean(*player, c.lean);
        Frames(1);  // the feet take the side of the lean
        const Vec2 at = c.left ? Left(*player) : Right(*player);
        TouchDown(at);
        EXPECT_FLOAT_EQ(player->m_FootAnimator->GetFloat(Game10_Player::kReverse), c.reverse) << c.lean;
        EXPECT_NEAR(TurnOver(*player, 6), c.sign * player->speed() * 6 * kFrame, 0.01f)
            << c.lean << (c.left ? " left" : " right");
        TouchUp(at);
        EXPECT_TRUE(player->m_bRotation) << "lifting the finger lets it tip on by itself";
        EXPECT_FLOAT_EQ(player->m_FootAnimator->GetFloat(Game10_Player::kReverse), 1);
    }
}

// Where the mouse also acts as touch 0, both steps run and the touch step, run second, decides.
TEST_F(Game10Test, APointerOnTheDividingLineTurnsCounterClockwiseByTouchAndClockwiseByMouseAlone) {
    Game10_Player* player = PlayStarted();
    const Vec2 line{player->m_fCenter, kLowY};
    for (const bool touchScreen : {false, true}) {
        Input::SetTouchSupported(touchScreen);
        TouchDown(line);
        EXPECT_GT(TurnOver(*player, 3), 0) << "a touch on the line counts as left";
        TouchUp(line);
        Input::InjectMouseDown(0, line);
        Frames(1);
        const float turn = TurnOver(*player, 3);
        if (touchScreen) {
            EXPECT_LT(turn, 0) << "the mouse alone on the line counts as right";
        } else {
            EXPECT_GT(turn, 0) << "the mouse's own touch decides";
        }
        Input::InjectMouseUp(0, line);
        Frames(1);
        EXPECT_TRUE(player->m_bRotation);
        Lean(*player, 0);
    }
}

TEST_F(Game10Test, ASecondFingerIsIgnoredAndACancelledTouchLetsGo) {
    Game10_Player* player = PlayStarted();
    TouchDown(Right(*player));
    TouchDown(Left(*player), 1);
    EXPECT_LT(TurnOver(*player, 3), 0) << "still turning clockwise for the first finger";
    TouchUp(Left(*player), 1);
    EXPECT_FALSE(player->m_bRotation);
    Input::InjectTouchCancel(0);
    Frames(1);
    EXPECT_TRUE(player->m_bRotation);
}

TEST_F(Game10Test, TheFallZonesHaveTheirExactEdges) {
    struct Case {
        float reading;
        bool falls;
    };
    // Past the zone's far edge still falls: a long frame can step over the zone.
    const Case cases[] = {{0, false},      {39.99f, false}, {40, true},       {49.99f, true},
                          {50, true},      {120, true},     {200, true},      {310, true},
                          {310.01f, true}, {320, true},     {320.01f, false}, {359, false}};
    for (const Case& c : cases) EXPECT_EQ(Game10_Player::FallFor(c.reading).falls, c.falls) << c.reading;
    EXPECT_FLOAT_EQ(Game10_Player::FallFor(45).endRotation, 90);
    EXPECT_FLOAT_EQ(Game10_Player::FallFor(45).endX, -300);
    EXPECT_FLOAT_EQ(Game10_Player::FallFor(315).endRotation, 210);
    EXPECT_FLOAT_EQ(Game10_Player::FallFor(315).endX, 300);
}

// Steered into either zone by a held finger: the figure topples off its side and shrinks
// away, the count stops, and the loss is reported two seconds later; the timeout never
// turns it into a clear.
TEST_F(Game10Test, SteeringIntoAFallZoneLosesAndTheTimeoutCannotClearIt) {
    for (const bool left : {true, false}) {
        Game10_Player* player = PlayStarted();
        TouchDown(left ? Left(*player) : Right(*player));
        for (int i = 0; i < 120 && player->m_bGameStart; ++i) Frames(1);
        ASSERT_FALSE(player->m_bGameStart);
        EXPECT_FALSE(player->m_tTimer->m_bTimering);
        const float reading = player->Angle();
        EXPECT_TRUE(left ? reading >= 40 && reading < 50 : reading > 310 && reading <= 320) << reading;
        TouchUp({0, kLowY});
        Seconds(Game10_Player::kFallSeconds + 0.1f);
        EXPECT_NEAR(player->transform().localPosition().x, left ? -300 : 300, 0.5f);
        EXPECT_NEAR(player->transform().localScale().x, 0, 1e-3f);
        EXPECT_NEAR(player->Angle(), left ? 90 : 210, 0.5f);
        EXPECT_FALSE(Decided());
        Seconds(Game10_Player::kReportDelay - Game10_Player::kFallSeconds);
        ASSERT_TRUE(Decided());
        EXPECT_TRUE(Lost());
        Seconds(10);
        EXPECT_TRUE(Lost()) << "no clear after a fall";
    }
}

// The slowest frames the engine allows (a third of a second) turn the fastest figure 26
// degrees at a time, more than the ten-degree zone: it still falls, on either side, and the
// timeout that follows is no clear.
TEST_F(Game10Test, AFigureFallsAtTheLowestFrameRate) {
    constexpr float kSlowFrame = Time::kMaximumDeltaTime;
    for (const bool left : {true, false}) {
        Random::InitState(3);
        Game10_Player* player = Play(30);
        engine().RunSeconds(Game10_Player::kStartDelay, kSlowFrame);
        ASSERT_TRUE(player->m_bGameStart);
        if (!left) TouchDown(Right(*player));
        for (int i = 0; i < 12 && player->m_bGameStart; ++i) engine().RunFrames(1, kSlowFrame);
        EXPECT_FALSE(player->m_bGameStart) << (left ? "left" : "right") << " still standing at " << player->Angle();
        if (!left) TouchUp(Right(*player));
        engine().RunSeconds(Game10_Player::kReportDelay + kSlowFrame, kSlowFrame);
        ASSERT_TRUE(Decided());
        EXPECT_TRUE(Lost());
        Seconds(3);  // the result scene is in before the next stage loads
    }
}

// The bar runs out while the figure stands: it straightens up and the clear is reported two
// seconds later; a lean into a fall zone after the timeout no longer falls.
TEST_F(Game10Test, StandingWhenTheBarRunsOutClearsAndNothingFallsAfterIt) {
    Game10_Player* player = PlayStarted();
    player->m_tTimer->m_sSlider->SetValue(0.05f);
    Frames(6);
    ASSERT_FALSE(player->m_bGameStart);
    EXPECT_FALSE(player->m_tTimer->m_bTimering);
    EXPECT_TRUE(player->m_FootAnimator->GetBool(Game10_Player::kFootL));
    EXPECT_FLOAT_EQ(player->m_FootAnimator->GetFloat(Game10_Player::kReverse), 1);
    Seconds(Game10_Player::kUprightSeconds);
    EXPECT_NEAR(player->Angle() > 180 ? player->Angle() - 360 : player->Angle(), 0, 0.01f);
    Lean(*player, 45);
    Frames(1);
    EXPECT_FLOAT_EQ(player->transform().localScale().x, 1) << "no fall after the timeout";
    Seconds(Game10_Player::kReportDelay - Game10_Player::kUprightSeconds);
    ASSERT_TRUE(Decided());
    EXPECT_FALSE(Lost());
}

TEST_F(Game10Test, TheTurningSpeedFollowsTheBand) {
    struct Case {
        int stage;
        bool hard;
        int from, to;
    };
    const Case cases[] = {{1, false, 40, 50},  {9, false, 40, 50},  {10, false, 50, 60},
                          {19, false, 50, 60}, {20, false, 60, 70}, {29, false, 60, 70},
                          {30, false, 70, 80}, {44, false, 70, 80}, {1, true, 70, 80}};
    for (const Case& c : cases) {
        std::set<float> drawn;
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            Random::InitState(seed);
            const float speed = Play(c.stage, c.hard)->speed();
            EXPECT_GE(speed, c.from) << c.stage;
            EXPECT_LT(speed, c.to) << c.stage;
            EXPECT_FLOAT_EQ(speed, static_cast<float>(static_cast<int>(speed))) << "whole degrees";
            drawn.insert(speed);
        }
        EXPECT_GT(drawn.size(), 1u) << "stage " << c.stage << " draws its speed";
    }
}

}  // namespace
