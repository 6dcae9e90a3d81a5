// Stack the monsters, played through touches: clears, each way of being knocked off, the
// opening, the landing rule, the camera and the difficulty bands.
#include <algorithm>
#include <cmath>

#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/run/Timer.h"
#include "engine/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "minigames/game03/Game3Scene.h"
#include "minigames/game03/Game3_GameMgr.h"
#include "minigames/game03/Game3_Monster.h"
#include "minigames/game03/Game3_Player.h"
#include "support/GameTest.h"

using namespace eng;

namespace {

// Somewhere in the open sky below the timer bar: a touch there is a jump.
constexpr Vec2 kSky{540, 700};
// Seconds before the sliding monster reaches the character at which a tap lands on it.
constexpr float kGoodLead = 0.45f;
constexpr float kFrame = 1.0f / 60;

class Game3Test : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game3", BuildGame3Scene);
        RegisterPlainScene("GameOver");
        StartServices();
    }

    void Play(uint32_t seed, int stage = 1) {
        DataMgr* data = DataMgr::Instance();
        data->m_nStage = stage;
        data->m_bDie = false;
        Random::InitState(seed);
        SceneManager::LoadScene("Game3");
        game = FindObjectOfType<Game3_GameMgr>();
        player = game->m_PlayerScript;
    }
    // The stage has an outcome; the scene's objects go with the fade soon after.
    static bool Decided() { return ScenesMgr::Instance()->m_bSceneChanging; }
    // Past the game-over scene's fade-in, when a new stage may start.
    void AfterTheOutcome() { Seconds(1.5f); }

    Vec3 PlayerAt() const { return player->transform().position(); }
    // Seconds until the sliding monster's near edge meets the character's box.
    float Lead() const {
        const Game3_Monster* m = game->MonsterScript;
        const float gap = std::fabs(m->transform().position().x) -
                          m->GetComponent<BoxCollider2D>()->bounds().width / 2 -
                          player->GetComponent<BoxCollider2D>()->bounds().width / 2;
        return gap / m->fSpeed;
    }
    bool TimeToJump(float lead) const {
        const Game3_Monster* m = game->MonsterScript;
        return m != nullptr && !m->m_bIsStop && player->m_bIsGrounded && Lead() > 0 && Lead() <= lead;
    }
    // One frame of a player who taps as the sliding monster comes within `lead` seconds.
    void StackFrame(float lead = kGoodLead) {
        if (fingerDown_) {
            Input::InjectTouchUp(0, kSky);
            fingerDown_ = false;
        } else if (TimeToJump(lead)) {
            Input::InjectTouchDown(0, kSky);
            fingerDown_ = true;
        }
        Frames(1);
    }
    // Waits for that moment and taps; false when the stage ended first.
    bool JumpAhead(float lead) {
        for (int f = 0; f < 60 * 14 && !Decided(); ++f) {
            if (TimeToJump(lead)) {
                Tap(kSky);
                return true;
            }
            Frames(1);
        }
        return false;
    }

    Game3_GameMgr* game = nullptr;
    Game3_Player* player = nullptr;

private:
    bool fingerDown_ = false;
};

TEST_F(Game3Test, StackingUntilTheTimeRunsOutClearsWithFivePointsPerMonsterAfterTheFirst) {
    Play(3);
    int sent = 0;
    int frames = 0;
    for (; frames < 60 * 13 && !Decided(); ++frames) {
        if (const Game3_Monster* m = game->MonsterScript) {
            EXPECT_FLOAT_EQ(m->fSpeed, 3.0f) << "normal stages 1-9 send every monster at 3";
        }
        sent = game->m_nCount;
        StackFrame();
    }
    ASSERT_TRUE(Decided());
    EXPECT_FALSE(DataMgr::Instance()->m_bDie);
    EXPECT_GE(sent, 5);
    EXPECT_EQ(DataMgr::Instance()->m_nAddScore, sent * 5 + DataMgr::kBasePoints);
    // Two seconds of opening, then the ten-second bar.
    EXPECT_NEAR(frames * kFrame, 12.0f, 3 * kFrame);
    EXPECT_EQ(log().Count(LogLevel::Error), 0) << "every landing cloud went back to its pool";
    AfterTheOutcome();
    EXPECT_EQ(ActiveScene(), "GameOver");
}

TEST_F(Game3Test, OnHardEveryJumpInTimeStillLands) {
    DataMgr::Instance()->m_bDifficulty = true;
    Play(8);
    for (int f = 0; f < 60 * 13 && !Decided(); ++f) StackFrame();
    EXPECT_FALSE(DataMgr::Instance()->m_bDie);
    EXPECT_GT(DataMgr::Instance()->m_nAddScore, DataMgr::kTopBasePoints + 5 * 5);
}

// Each way the first monster knocks the character off: the lead is when the tap comes.
TEST_F(Game3Test, AMonsterNotJumpedOverKnocksTheCharacterOff) {
    struct Case {
        const char* what;
        float lead;  // < 0: no tap at all
    };
    const Case cases[] = {
        {"standing still", -1},
        {"jumping too late: hit on the way up", 0.1f},
        {"jumping too early: hit on the way down", 1.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(5);
        if (c.lead > 0) {
            ASSERT_TRUE(JumpAhead(c.lead));
        }
        for (int f = 0; f < 60 * 4 && !Decided(); ++f) Frames(1);
        ASSERT_TRUE(Decided());
        EXPECT_TRUE(player->m_bIsDead);
        EXPECT_TRUE(DataMgr::Instance()->m_bDie);
        EXPECT_EQ(game->m_nCount, 0);
        AfterTheOutcome();
        EXPECT_EQ(ActiveScene(), "GameOver");
    }
}

TEST_F(Game3Test, TheKnockOffThrowsTheCharacterAwayFromTheMonsterAndStopsEverything) {
    Play(5);
    Game3_Monster* monster = nullptr;
    for (int frame = 0; frame < 60 * 15 && !Decided(); ++frame) {  // the 10 s bar decides it at the latest
        monster = game->MonsterScript;
        Frames(1);
    }
    ASSERT_TRUE(Decided());
    ASSERT_NE(monster, nullptr);
    const float away = monster->m_nRandomIndex == 1 ? -3.0f : 3.0f;
    const float startY = PlayerAt().y;
    Timer* timer = game->m_tTimer;
    EXPECT_FALSE(timer->m_bTimering);
    EXPECT_GT(timer->TimeLeft(), 0.0f);
    EXPECT_FLOAT_EQ(Camera::main()->orthographicSize(), 8.0f);
    EXPECT_TRUE(player->GetComponent<BoxCollider2D>()->isTrigger());
    EXPECT_TRUE(monster->m_bIsStop);
    const float monsterX = monster->transform().localPosition().x;
    Seconds(0.5f);
    // Thrown to x = 3 on the far side; the push it got carries it a little further.
    EXPECT_NEAR(PlayerAt().x, away, 0.3f);
    EXPECT_LT(PlayerAt().y, startY - 1.0f) << "falls through the stack";
    EXPECT_FLOAT_EQ(monster->transform().localPosition().x, monsterX);
    EXPECT_EQ(game->m_nCount, 0) << "no monster after a knock-off";
}

// A shove that is no monster's side hit still knocks the character off, toward the shove.
TEST_F(Game3Test, APushOffTheCentreKnocksTheCharacterOff) {
    for (float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        Play(6);
        Frames(10);
        SceneObject* shove = CreateObject("Shove");
        shove->transform().SetPosition(PlayerAt() + Vec3{-side, 0, 0});
        shove->AddComponent<RigidBody2D>()->SetBodyType(RigidBody2D::BodyType::Kinematic);
        shove->AddComponent<BoxCollider2D>()->SetSize({1.0f, 0.5f});
        for (int f = 0; f < 30 && !Decided(); ++f) {
            shove->transform().Translate({side * 0.05f, 0, 0});
            Frames(1);
        }
        ASSERT_TRUE(Decided());
        EXPECT_TRUE(DataMgr::Instance()->m_bDie);
        Seconds(0.5f);
        EXPECT_NEAR(PlayerAt().x, side * 3.0f, 0.3f);
        AfterTheOutcome();
    }
}

TEST_F(Game3Test, TheFirstMonsterAndTheCountStartTwoSecondsInWhileTheCharacterCanAlreadyJump) {
    Play(7);
    Seconds(0.5f);
    Tap(kSky);
    EXPECT_FALSE(player->m_bIsGrounded);
    Seconds(1.3f);
    EXPECT_TRUE(player->m_bIsGrounded) << "the ground takes a landing like a monster";
    EXPECT_EQ(game->MonsterScript, nullptr);
    EXPECT_FALSE(game->m_tTimer->m_bTimering);
    EXPECT_FLOAT_EQ(game->m_tTimer->TimeLeft(), 10.0f);
    EXPECT_FLOAT_EQ(game->m_tTimer->GetComponent<Slider>()->maxValue(), 10.0f);
    Seconds(0.25f);
    ASSERT_NE(game->MonsterScript, nullptr);
    EXPECT_TRUE(game->MonsterScript->sceneObject().activeSelf());
    EXPECT_TRUE(game->m_tTimer->m_bTimering);
    EXPECT_LT(game->m_tTimer->TimeLeft(), 10.0f);
    EXPECT_EQ(DataMgr::Instance()->m_eCharacterName, DataMgr::CHARACTER_FIPPA);
}

TEST_F(Game3Test, TouchingDownInTheFirstPartOfAJumpIsNoLandingALaterContactIs) {
    Play(9);
    Seconds(2.1f);
    Game3_Monster* monster = game->MonsterScript;
    ASSERT_NE(monster, nullptr);
    monster->m_bIsStop = true;
    Tap(kSky);
    Seconds(0.12f);  // the feet are about half a monster above the ground, still rising
    const float feet = PlayerAt().y - 0.7f;
    monster->transform().SetPosition({0.3f, feet - 0.5f, 0});
    Frames(3);
    EXPECT_FALSE(player->m_bIsGrounded) << "a contact on the way up is no landing";
    EXPECT_FALSE(player->m_bIsJumping);
    EXPECT_EQ(game->m_nCount, 0);
    Seconds(1.1f);
    EXPECT_TRUE(player->m_bIsGrounded) << "coming down on it later lands";
    EXPECT_EQ(game->m_nCount, 1) << "the monster landed on is stacked: the next one comes";
    EXPECT_NEAR(PlayerAt().y, feet + 0.7f, 0.05f);
}

TEST_F(Game3Test, AMonsterReachingTheCentreUnderAnAirborneCharacterSendsTheNextAtOnce) {
    Play(10);
    ASSERT_TRUE(JumpAhead(0.35f));
    for (int frame = 0; frame < 60 * 15 && game->m_nCount == 0 && !Decided(); ++frame) Frames(1);
    EXPECT_FALSE(player->m_bIsGrounded) << "sent before the landing";
    EXPECT_TRUE(player->m_bIsJumping);
    Seconds(0.4f);
    EXPECT_TRUE(player->m_bIsGrounded);
    EXPECT_FALSE(player->m_bIsDead);
}

TEST_F(Game3Test, TheCameraRisesOneMonsterHeightPerMonsterFromTheThirdAfterTheFirst) {
    Play(11);
    int seen = 0;
    for (int f = 0; f < 60 * 13 && !Decided(); ++f) {
        const float y = Camera::main()->transform().position().y;
        StackFrame();
        if (game->m_nCount == seen) continue;
        // Monsters come more than a second apart at this speed: the last rise has ended.
        EXPECT_FLOAT_EQ(y, std::max(0, seen - 2)) << "before monster " << game->m_nCount;
        seen = game->m_nCount;
    }
    EXPECT_GE(seen, 5);
}

TEST_F(Game3Test, AFingerKeptMovingJumpsAgainOnLandingAStillOneDoesNot) {
    Play(12);
    TouchDown(kSky);
    Seconds(1.3f);  // a jump lasts 1.2 s
    ASSERT_TRUE(player->m_bIsGrounded);
    TouchMove(kSky + Vec2{0, 4});
    EXPECT_FALSE(player->m_bIsGrounded);
    for (int f = 0; f < 75; ++f) TouchMove(kSky + Vec2{0, static_cast<float>(f % 2) * 4});
    EXPECT_FALSE(player->m_bIsGrounded) << "landed and jumped again on the next move";
    TouchUp(kSky);
}

TEST_F(Game3Test, ATouchOnTheTimerBarIsNoJumpOneOnTheInstructionIs) {
    Play(13);
    Frames(5);
    TapUi(game->m_tTimer->sceneObject());
    EXPECT_TRUE(player->m_bIsGrounded);
    TapUi(*Find("Instruction"));
    EXPECT_FALSE(player->m_bIsGrounded);
}

TEST(Game3Balance, TheFastestMonsterByBand) {
    struct Case {
        int stage;
        bool hard;
        float maxSpeed;
    };
    const Case cases[] = {{1, false, 3.0f},  {9, false, 3.0f},  {10, false, 4.0f}, {19, false, 4.0f}, {20, false, 4.5f},
                          {29, false, 4.5f}, {30, false, 5.0f}, {99, false, 5.0f}, {1, true, 5.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(Game3_Monster::MaxSpeed(c.stage, c.hard), c.maxSpeed) << c.stage;
}

}  // namespace
