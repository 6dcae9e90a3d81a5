// Collect the stars on the seesaw: steering by screen halves with touch 0 only, the tilt held
// at its stops, where the stars appear, counting each star once, and the three outcomes.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/run/Timer.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kit/SceneKit.h"
#include "minigames/game12/Game12Scene.h"
#include "minigames/game12/Game12_Player.h"
#include "minigames/game12/Game12_Seesaw.h"
#include "minigames/game12/Game12_Weinbeere.h"
#include "services/Effect_Star0.h"
#include "support/GameTest.h"
#include "ui/settings/StageSettings.h"

using namespace eng;

namespace {

// Signed tilt in degrees from an angle read in [0, 360).
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

// Play() comes first in each test: it loads the stage and replaces player_ and seesaw_, so
// pointers from an earlier call belong to the scene before. The player's m_bDie says that play has
// ended, by a clear too; DataMgr's m_bDie tells whether it was a loss.
class Game12Test : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game12", WithStageSettings(BuildGame12Scene));
        RegisterPlainScene("GameOver");
        StartServices();
    }
    Game12_Player* Play(int stage = 1, bool hard = false) {
        // Set before the load, because the star count and the stage length depend on them.
        DataMgr::Instance()->m_nStage = stage;
        DataMgr::Instance()->m_bDifficulty = hard;
        SceneManager::LoadScene("Game12");
        Frames(1);
        player_ = FindObjectOfType<Game12_Player>();
        seesaw_ = FindObjectOfType<Game12_Seesaw>();
        return player_;
    }
    // A point a quarter of the width in from either side: on a screen 1080 wide, x is 810 for the
    // right and 270 for the left.
    Vec2 OnHalf(bool right) const {
        return {static_cast<float>(Screen::width()) * (right ? 0.75f : 0.25f),
                static_cast<float>(Screen::height()) * 0.3f};
    }
    // The stars out and not yet counted.
    std::vector<Effect_Star0*> LiveStars() const {
        // A collected star stays in the scene while its end animation plays, so finding the object
        // is not enough; m_bCollision marks those already counted.
        std::vector<Effect_Star0*> out;
        for (Effect_Star0* star : FindObjectsOfType<Effect_Star0>()) {
            if (!star->m_bCollision) out.push_back(star);
        }
        return out;
    }
    // Puts the character just above a point of the board, in one physics step's reach.
    void StandAt(Vec3 at) {
        // The character is moved directly and physics then gets two frames to notice the contact.
        // Nothing is steered, so a finger held down from before still applies.
        player_->transform().SetPosition({at.x, at.y, 0});
        Frames(2);
    }
    bool Decided() const { return ScenesMgr::Instance()->m_bSceneChanging; }

    Game12_Player* player_ = nullptr;
    Game12_Seesaw* seesaw_ = nullptr;
};

TEST_F(Game12Test, StarsAndStageLengthFollowTheBand) {
    struct Case {
        int stage;
        bool hard;
        int stars;
        float seconds;
    };
    // Each band is checked at its first and last stage. Stages 20 to 29 ask for 4 stars in 11 s;
    // stage 30 and hard mode ask for the same 4 in 10 s.
    const Case cases[] = {{1, false, 2, 10},  {9, false, 2, 10},  {10, false, 3, 10}, {19, false, 3, 10},
                          {20, false, 4, 11}, {29, false, 4, 11}, {30, false, 4, 10}, {1, true, 4, 10}};
    for (const Case& c : cases) {
        Game12_Player* player = Play(c.stage, c.hard);
        EXPECT_EQ(player->nWeinbeereCount, c.stars) << c.stage;
        EXPECT_EQ(player->m_tStarCount->text(), std::to_string(c.stars)) << c.stage;
        // The slider's maximum is the stage length in seconds.
        EXPECT_FLOAT_EQ(player->m_tTimer->m_sSlider->maxValue(), c.seconds) << c.stage;
        EXPECT_EQ(DataMgr::Instance()->m_eCharacterName, DataMgr::CHARACTER_ZUBO);
    }
}

TEST_F(Game12Test, TheCountStartsOneSecondInWhileTheCharacterCanAlreadyRun) {
    Game12_Player* player = Play();
    EXPECT_FALSE(player->m_tTimer->m_bTimering);
    const float x = player->transform().position().x;
    TouchDown(OnHalf(true));
    Seconds(0.5f);
    EXPECT_GT(player->transform().position().x, x + 1) << "running before the count";
    EXPECT_FALSE(player->m_tTimer->m_bTimering);
    // 0.5 s and 0.6 s make 1.1 s, just past the one-second delay.
    Seconds(0.6f);
    EXPECT_TRUE(player->m_tTimer->m_bTimering);
}

TEST_F(Game12Test, TheMiddleOfTheScreenRunsLeftAndOneRightOfItRunsRight) {
    Game12_Player* player = Play();
    // Whole-number division, so the middle is a whole pixel. That pixel belongs to the left half,
    // and the right half starts one pixel further on.
    const float middle = static_cast<float>(Screen::width() / 2);
    TouchDown({middle, 400});
    EXPECT_TRUE(player->m_bMove);
    EXPECT_EQ(player->m_vDirection.x, -1);
    // The facing is a half turn of the child object, checked apart from the direction of the run:
    // 180 degrees for left, 0 for right.
    EXPECT_NEAR(player->m_tChild->localEulerAngles().y, 180, 1e-3);
    TouchUp({middle, 400});
    EXPECT_FALSE(player->m_bMove);
    TouchDown({middle + 1, 400});
    EXPECT_EQ(player->m_vDirection.x, 1);
    EXPECT_NEAR(player->m_tChild->localEulerAngles().y, 0, 1e-3);
}

TEST_F(Game12Test, OnlyANewTouchOfTheFirstFingerChangesDirection) {
    Game12_Player* player = Play();
    TouchDown(OnHalf(true));
    // The direction is taken when the finger goes down, so sliding to the other half must leave it
    // at 1.
    TouchMove(OnHalf(false));  // slid across the middle
    Frames(5);
    EXPECT_EQ(player->m_vDirection.x, 1);
    TouchDown(OnHalf(false), 1);  // a second finger on the other half
    Frames(5);
    EXPECT_EQ(player->m_vDirection.x, 1);
    EXPECT_TRUE(player->m_bMove);
    TouchUp(OnHalf(false), 1);
    EXPECT_TRUE(player->m_bMove) << "the second finger's lift does not stop the run";
    // The first finger is lifted over the left half although it went down on the right; the run
    // has to stop wherever the lift happens.
    TouchUp(OnHalf(false));
    EXPECT_FALSE(player->m_bMove);
    const float x = player->transform().position().x;
    Seconds(0.3f);
    EXPECT_NEAR(player->transform().position().x, x, 0.05f) << "standing still once the finger is up";
}

TEST_F(Game12Test, ATiltPastAStopIsSetBackToIt) {
    struct Case {
        float set;
        float expected;
    };
    // Angles are set in 0 to 360 and compared with a sign: 330 reads as -30 and 305 as -55, and
    // both come back to -20. A clamp that took them as large positive angles would end at the
    // wrong stop.
    for (const Case& c : {Case{30, 20}, Case{330, -20}, Case{45, 20}, Case{305, -20}}) {
        Play();
        seesaw_->transform().SetLocalEulerAngles({0, 0, c.set});
        Frames(1);
        // Set back, then one step of the board swinging under the character at its middle.
        EXPECT_NEAR(Signed(seesaw_->transform().localEulerAngles().z), c.expected, 0.2f) << c.set;
    }
}

TEST_F(Game12Test, TheSeesawTipsUnderTheCharacterButNeverPastItsStopAndStaysOnItsPin) {
    Game12_Player* player = Play();
    TouchDown(OnHalf(true));
    float most = 0;
    for (int frame = 0; frame < 180; ++frame) {
        // Lets go once the character is past 3.5, so that it comes to rest near the right end and
        // does not run off. The m_bMove test keeps the finger from being lifted twice.
        if (player->transform().position().x > 3.5f && player->m_bMove) TouchUp(OnHalf(true));
        Frames(1);
        // The largest tilt is kept from every frame, because a short swing past the stop would not
        // show in the final angle.
        most = std::max(most, std::fabs(Signed(seesaw_->transform().localEulerAngles().z)));
        EXPECT_LT(seesaw_->transform().position().xy().Length(), 1e-3f);
    }
    // A negative angle means that the right end is down, so standing on the right must settle at
    // minus the limit.
    EXPECT_NEAR(Signed(seesaw_->transform().localEulerAngles().z), -Game12_Seesaw::kTiltLimit, 0.05f)
        << "the right end is down";
    EXPECT_LE(most, Game12_Seesaw::kTiltLimit + 1e-3f);
    EXPECT_FALSE(player->m_bDie) << "the character stands on the tipped board";
    EXPECT_GE(ClipStarts("Game12_Seesaw"), 1) << "the board's swing is heard";
}

TEST_F(Game12Test, TheFirstStarIsAtAnEndAndNoLaterSpotRepeatsTheOneBefore) {
    int sameEndTwice = 0;
    for (uint32_t seed = 1; seed <= 24; ++seed) {
        Random::InitState(seed);
        Play();
        const std::vector<Effect_Star0*> first = LiveStars();
        ASSERT_EQ(first.size(), 1u);
        const float firstX = first.front()->transform().localPosition().x;
        // Spots are local to the star's parent, and the first star may only be at -4 or 4, never
        // in between.
        EXPECT_EQ(std::fabs(firstX), 4.0f) << "seed " << seed;
        EXPECT_FLOAT_EQ(first.front()->transform().localPosition().y, Game12_Seesaw::kStarHeight);
        const int firstIndex = seesaw_->m_iRandom;
        // Asks for the next star while the first is still uncollected. One live star after 0.9 s
        // is therefore still the first, and the new spot is read only after 1.1 s.
        seesaw_->CreateWeinBeere();
        Seconds(0.9f);
        EXPECT_EQ(LiveStars().size(), 1u) << "the next star waits a second";
        Seconds(0.2f);
        EXPECT_NE(seesaw_->m_iRandom, firstIndex);
        // Index and place are different things: indices 0 and 2 are both at the left end. The rule
        // forbids only a repeated index, so two stars running may share an end, and over the 24
        // seeds that must happen at least once.
        if (firstX < 0 && Game12_Seesaw::kSpots[seesaw_->m_iRandom] < 0) ++sameEndTwice;
    }
    EXPECT_GT(sameEndTwice, 0) << "index 0 then index 2 puts both at the left end";
}

TEST_F(Game12Test, AStarFadesInOverOneSecond) {
    Play();
    auto* renderer = LiveStars().front()->GetComponent<SpriteRenderer>();
    // The star has had only its first frame or so, so it is nearly transparent. Alpha then follows
    // the time: about 0.5 after half a second, and exactly 1 after 1.1 s, with no overshoot.
    EXPECT_LT(renderer->color().a, 0.1f);
    Seconds(0.5f);
    EXPECT_NEAR(renderer->color().a, 0.5f, 0.05f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(renderer->color().a, 1.0f);
}

TEST_F(Game12Test, AStarTouchedAgainWhileItBurstsCountsOnce) {
    Game12_Player* player = Play();
    // The position is copied out because the same spot is visited again after the star has been
    // counted.
    const Vec3 star = LiveStars().front()->transform().position();
    StandAt(star);
    EXPECT_EQ(player->nWeinbeereCount, 1);
    EXPECT_EQ(player->m_tStarCount->text(), "1");
    // Leaves the star for the middle of the board, so that coming back is a new contact and not
    // the old one continuing. Stage 1 needs 2 stars, and a second count here would clear the
    // stage.
    StandAt({0, 1, 0});
    StandAt(star);  // its end animation still plays
    EXPECT_EQ(player->nWeinbeereCount, 1);
    EXPECT_FALSE(player->m_bDie);
}

TEST_F(Game12Test, TwoStarsClearTheStageAndTheOutcomeFollowsTwoSecondsLater) {
    Game12_Player* player = Play();
    StandAt(LiveStars().front()->transform().position());
    // The second star appears a second after the first is collected, so 1.1 s has it out.
    Seconds(1.1f);
    ASSERT_EQ(LiveStars().size(), 1u);
    StandAt(LiveStars().front()->transform().position());
    EXPECT_EQ(player->nWeinbeereCount, 0);
    // Set on a clear as well: here it means the end of play. The loss flag checked at the end of
    // the test is DataMgr's.
    EXPECT_TRUE(player->m_bDie);
    EXPECT_FALSE(player->m_tTimer->m_bTimering);
    EXPECT_TRUE(player->m_Rigidbody2D->constraints() & RigidBody2D::kFreezePositionX);
    // The finger stays down through the wait, to show that a cleared stage ignores steering.
    TouchDown(OnHalf(true));
    Seconds(1.8f);
    EXPECT_FALSE(Decided());
    EXPECT_FALSE(player->m_bMove) << "no running once cleared";
    // 1.8 s and 0.3 s bring the wait to 2.1 s, just past the two-second delay.
    Seconds(0.3f);
    EXPECT_TRUE(Decided());
    EXPECT_FALSE(DataMgr::Instance()->m_bDie);
}

TEST_F(Game12Test, RunningOffAnEndDropsToTheBottomEdgeAndLoses) {
    Game12_Player* player = Play();
    // Running towards the star would collect it on the way, so the test picks the other end.
    const bool starOnRight = LiveStars().front()->transform().position().x > 0;
    TouchDown(OnHalf(!starOnRight));  // away from the star
    int frames = 0;
    while (!player->m_bDie && frames++ < 300) Frames(1);
    ASSERT_TRUE(player->m_bDie);
    // The world's middle is at height 0, so the bottom edge is m_vCenter.y below it. The character
    // has to reach that edge; leaving the board is not yet a loss.
    EXPECT_LE(player->transform().position().y, -player->m_vCenter.y);
    EXPECT_FALSE(player->m_tTimer->m_bTimering) << "the fall decides the stage: the count stops";
    Seconds(1.9f);
    EXPECT_FALSE(Decided());
    Seconds(0.2f);
    EXPECT_TRUE(Decided());
    EXPECT_TRUE(DataMgr::Instance()->m_bDie);
}

TEST_F(Game12Test, TheTimeoutLoses) {
    // Stage 20 lasts 11 s and its count starts after the delay. The waits stop 0.1 s before the
    // end and then pass it by 0.1 s.
    Game12_Player* player = Play(20);
    Seconds(Game12_Player::kStartDelay + 10.9f);
    EXPECT_FALSE(Decided());
    Seconds(0.2f);
    EXPECT_TRUE(Decided());
    EXPECT_TRUE(DataMgr::Instance()->m_bDie);
    EXPECT_FALSE(player->m_tTimer->m_bTimering);
}

// The timeout decides the stage: a character running with the finger held stops where it is,
// and the star it was running into is not collected (no "Clear" after the "Fail").
TEST_F(Game12Test, TheTimeoutStopsARunShortOfTheStar) {
    Game12_Player* player = Play();
    // Waits out the start delay, so that the count is under way when the time is cut short below.
    Seconds(Game12_Player::kStartDelay);
    const Effect_Star0* star = LiveStars().front();
    const float starX = star->transform().position().x;
    // Starts 1.5 units from the star on the side of the middle: for a star at 4 that is 2.5, for
    // one at -4 it is -2.5.
    StandAt({starX > 0 ? starX - 1.5f : starX + 1.5f, 1, 0});
    TouchDown(OnHalf(starX > player->transform().position().x));
    // Runs until about 0.8 from the star, with 120 frames as the limit. The next check requires
    // more than 0.5, so the character is close enough to touch the star if the run went on, but
    // has not reached it.
    for (int i = 0; i < 120 && std::fabs(player->transform().position().x - starX) > 0.8f; ++i) Frames(1);
    ASSERT_GT(std::fabs(player->transform().position().x - starX), 0.5f) << "still short of the star";
    const int stars = player->nWeinbeereCount;
    // Empties the time left, which brings on the timeout without waiting for it. The star count is
    // saved first, for comparison afterwards.
    player->m_tTimer->m_sSlider->SetValue(0);
    Frames(2);
    ASSERT_TRUE(player->Decided());
    const float stoppedX = player->transform().position().x;
    Seconds(0.5f);  // the finger still held, the stage still on screen under the cover fade
    EXPECT_FALSE(player->m_bMove);
    // The 0.3 allows for a little slide after the stop; half a second of running would go well
    // beyond it.
    EXPECT_NEAR(player->transform().position().x, stoppedX, 0.3f) << "no running after the timeout";
    EXPECT_EQ(player->nWeinbeereCount, stars);
    EXPECT_FALSE(star->m_bCollision);
    EXPECT_TRUE(player->DecidedLost());
    EXPECT_TRUE(DataMgr::Instance()->m_bDie);
}

TEST_F(Game12Test, APressOnTheSettingsButtonDoesNotSetTheCharacterOff) {
    Game12_Player* player = Play();
    SceneObject* settings = Find("Btn_Setting");
    ASSERT_NE(settings, nullptr);
    // Any point on the screen lies on one half or the other, so this press would start a run if
    // the button did not keep it from the steering.
    TouchDown(scenekit::ScreenCenter(*settings));
    EXPECT_FALSE(player->m_bMove);
}

}  // namespace
