// Dodge the stones, collect the stars: played by dragging the character through the input
// layer; the outcomes, the drag rules, the stones' re-entry and the stars' fade.
#include <algorithm>
#include <vector>

#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/run/Timer.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "kit/SceneKit.h"
#include "minigames/game01/Game1Scene.h"
#include "minigames/game01/Game1_AvoidBullet_Mgr.h"
#include "minigames/game01/Game1_Effect_Star.h"
#include "minigames/game01/Game1_Monster_Bullet.h"
#include "minigames/game01/Game1_Player.h"
#include "minigames/game01/Game1_Touch_Move.h"
#include "services/CameraExtents.h"
#include "support/GameTest.h"

using namespace eng;

namespace {

// GameStart comes 1 s after the first frame: stones fly and the count runs from then on.
constexpr float kPlayingAt = Game1_AvoidBullet_Mgr::kStartDelay + 0.05f;

// Plays the Game1 scene through touches, with helpers that find stars and stones, hold the stones
// out of the way and steer the character. Stones left alone can end a stage early, so tests about
// something else park them.
class Game1Test : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game1", BuildGame1Scene);
        engine().scenes().Register("GameOver", [this] {
            ++gameOverLoads;
            scenekit::CreateFade(scenekit::CreateCanvas());
        });
        StartServices();
    }
    // Stage, mode and seed go in before the load, because the scene takes its star and stone
    // numbers from them. One frame then runs, so the components have started by the time the
    // player is returned.
    Game1_Player* Play(uint32_t seed, int stage = 1, bool hard = false) {
        DataMgr::Instance()->m_nStage = stage;
        DataMgr::Instance()->m_bDifficulty = hard;
        Random::InitState(seed);
        SceneManager::LoadScene("Game1");
        Frames(1);
        return FindObjectOfType<Game1_Player>();
    }
    // Touches are given in screen pixels while objects live in world units; this goes through the
    // main camera, so a scene must be loaded.
    static Vec2 Screen(Vec3 world) { return Camera::main()->WorldToScreenPoint(world).xy(); }
    // Returns the first star that can still be taken, or null while every star is fading or none
    // is out.
    static Game1_Effect_Star* LiveStar() {
        for (Game1_Effect_Star* star : FindObjectsOfType<Game1_Effect_Star>()) {
            if (!star->Fading()) return star;
        }
        return nullptr;
    }
    // A stone back in its pool is not listed: of three stones in play, two are left here after one
    // hits.
    static std::vector<Game1_Monster_Bullet*> Stones() { return FindObjectsOfType<Game1_Monster_Bullet>(); }
    // An outcome counts as decided once the change to the next scene has begun, whether won or
    // lost.
    static bool Decided() { return ScenesMgr::Instance()->m_bSceneChanging; }
    // Frames in which every stone is held still off the view's corner (inside its turn-back
    // margin), for the cases where the stones are not what is being tried.
    void StonesParked(int frames) {
        for (int f = 0; f < frames; ++f) {
            // Done again before every frame, so that a stone that has just come into play is
            // caught too. One unit past the corner is out of sight but not far enough out to make
            // the stone re-enter.
            const Vec2 half = MainCameraHalfExtents();
            for (Game1_Monster_Bullet* stone : Stones()) {
                stone->fSpeed = 0;
                stone->transform().SetLocalPosition({-half.x - 1, -half.y - 1, 0});
            }
            Frames(1);
        }
    }
    // Keeps a finger on the target until `done` or the time is up, one frame at a time.
    template <typename Target, typename Done>
    void Steer(Target target, Done done, float seconds) {
        // The finger goes down on the target first; each pass then runs a frame and moves the
        // finger to where the target is now, so it trails a moving target by one frame.
        Input::InjectTouchDown(0, Screen(target()));
        // done is asked before each frame, so steering ends with no extra frame once it holds. A
        // limit of 2.5 s allows 150 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !done(); ++frame) {
            if (parkStones)
                StonesParked(1);
            else
                Frames(1);
            Input::InjectTouchMove(0, Screen(target()));
        }
        // The target is asked for once more after done has held, so a target function must still
        // give a position when its object is gone.
        TouchUp(Screen(target()));
    }
    int gameOverLoads = 0;
    // Read by Steer alone; set it when the stones must not end the stage during a chase.
    bool parkStones = false;
};

TEST_F(Game1Test, PickingUpTheRequiredStarsClearsWithTenPointsEach) {
    Game1_Player* player = Play(21);
    ASSERT_EQ(player->m_nStarCount, 2);
    Seconds(kPlayingAt);
    parkStones = true;
    // The time limit ends the loop if no chase succeeds, and the ASSERT after it then reports the
    // failure instead of the test hanging.
    while (!Decided() && Time::time() < 14) {
        Game1_Effect_Star* star = LiveStar();
        // Between two stars there is nothing to chase, so one frame passes with the stones still
        // parked.
        if (star == nullptr) {
            StonesParked(1);
            continue;
        }
        // The star may disappear during the chase, so it is held by a Ref that can be tested
        // rather than by a bare pointer.
        Ref<Game1_Effect_Star> chased(star);
        // Once the star is gone the finger rests on the character itself, which gives it nowhere
        // new to go.
        Steer([&] { return chased ? chased->transform().position() : player->transform().position(); },
              [&] { return !chased || !chased->isActiveAndEnabled() || chased->Fading() || Decided(); }, 2.5f);
    }
    ASSERT_TRUE(Decided());
    EXPECT_FALSE(DataMgr::Instance()->m_bDie);
    // Two stars at 10 points each, plus the base points for clearing.
    EXPECT_EQ(DataMgr::Instance()->m_nAddScore, 2 * 10 + DataMgr::kBasePoints);
    // The counter runs down from the required number: 2 at the start, 0 when cleared.
    EXPECT_EQ(player->m_nStarCount, 0);
    EXPECT_EQ(player->m_nMinCount, Game1_Player::kCleared);
    // After the win the character can be neither dragged nor hit: dragging is off and its collider
    // is no longer a trigger.
    EXPECT_FALSE(player->GetComponent<Game1_Touch_Move>()->enabled());
    EXPECT_FALSE(player->GetComponent<BoxCollider2D>()->isTrigger());
    EXPECT_FALSE(player->m_tTimer->m_bTimering);
    Seconds(1.5f);
    EXPECT_EQ(gameOverLoads, 1);
}

TEST_F(Game1Test, AStoneHitLosesAndTheCharacterFallsOffTheScreen) {
    Game1_Player* player = Play(5, 30);
    Seconds(kPlayingAt + 0.5f);
    std::vector<Game1_Monster_Bullet*> stones = Stones();
    // Must stop the test on failure, since front() on an empty list is undefined.
    ASSERT_EQ(stones.size(), 3u) << "three stones per wave from stage 30";
    Ref<Game1_Monster_Bullet> stone(stones.front());
    // The finger follows a stone so that the character runs into it. If the stone is gone, the
    // centre of the world stands in as the target.
    Steer([&] { return stone ? stone->transform().position() : Vec3{}; }, [] { return Decided(); }, 5);
    ASSERT_TRUE(Decided());
    EXPECT_TRUE(DataMgr::Instance()->m_bDie);
    EXPECT_FALSE(player->m_tTimer->m_bTimering);
    EXPECT_EQ(Stones().size(), 2u) << "the stone that hit went back to its pool";
    EXPECT_FALSE(player->GetComponent<Game1_Touch_Move>()->enabled());
    EXPECT_FALSE(player->GetComponent<BoxCollider2D>()->isTrigger());
    // Kept from the moment of the hit: the fall must shrink the character without moving it
    // sideways.
    const Vec3 hitAt = player->transform().position();
    Seconds(0.5f);  // the game-over scene covers the rest of the fall
    EXPECT_LT(player->transform().localScale().x, 0.6f);
    EXPECT_FLOAT_EQ(player->transform().position().x, hitAt.x);
    EXPECT_EQ(ActiveScene(), "Game1");
}

TEST_F(Game1Test, RunningOutOfTimeLosesOnceAndALateStoneIsIgnored) {
    Game1_Player* player = Play(8);
    // Ends 0.1 s before the bar does: the 0.05 s in kPlayingAt less 0.15 s. With every stone
    // parked, only the clock can decide the stage.
    StonesParked(static_cast<int>((kPlayingAt + Game1_AvoidBullet_Mgr::kStageSeconds - 0.15f) * 60));
    ASSERT_FALSE(Decided());
    // Twelve frames are 0.2 s, enough to carry the count past its end.
    StonesParked(12);
    ASSERT_TRUE(Decided());
    EXPECT_TRUE(DataMgr::Instance()->m_bDie);

    Game1_Monster_Bullet* stone = Stones().front();
    // The stone is stopped and laid on the character, and no longer parked, so that the two really
    // overlap in the next three frames.
    stone->fSpeed = 0;
    stone->transform().SetPosition(player->transform().position());
    Frames(3);
    // A stone that hits leaves play, as the stone test shows, so one still active means the hit
    // was not taken; the unchanged scale says that no fall began either.
    EXPECT_TRUE(stone->sceneObject().activeSelf()) << "the stone stays in play";
    EXPECT_FLOAT_EQ(player->transform().localScale().x, 1.0f);
    Seconds(1.5f);
    EXPECT_EQ(gameOverLoads, 1);
}

TEST_F(Game1Test, AFadingStarPassesThroughALiveOneIsTaken) {
    Game1_Player* player = Play(3);
    Game1_Effect_Star* star = LiveStar();
    ASSERT_NE(star, nullptr) << "a star is out when the stage opens";
    // The star's whole life has passed, so it is fading but still there to be touched.
    Seconds(Game1_Effect_Star::kLifeSeconds + 0.05f);
    ASSERT_TRUE(star->Fading());
    player->transform().SetPosition(star->transform().position());
    Frames(2);
    // Still the 2 of stage 1: touching a fading star takes nothing off the count.
    EXPECT_EQ(player->m_nStarCount, 2);
    EXPECT_TRUE(star->sceneObject().activeSelf()) << "it fades out where it is";

    Game1_Effect_Star* fresh = nullptr;
    // Looks after each parked frame and gives up after 240 frames, 4 s of play.
    for (int frame = 0; frame < 240 && fresh == nullptr; ++frame, StonesParked(1)) fresh = LiveStar();
    ASSERT_NE(fresh, nullptr);
    StonesParked(20);  // grown from its pop
    player->transform().SetPosition(fresh->transform().position());
    StonesParked(2);
    EXPECT_EQ(player->m_nStarCount, 1);
    EXPECT_FALSE(fresh->sceneObject().activeSelf()) << "back in its pool";
}

// The play area ends at the top bar: the character never hides under the timer, the star
// counter or the settings button.
// Dragged into each corner, the character's whole picture stays in view and below the top
// bar (the rules' margins, 0.35 and 0.55, are less than the picture's half size).
TEST_F(Game1Test, TheCharacterGlidesAndStaysInsideThePlayArea) {
    Game1_Player* player = Play(4);
    Seconds(Game1_Touch_Move::kInputDelay + 0.05f);
    const Vec2 half = MainCameraHalfExtents();
    const Game1_Touch_Move& drag = *player->GetComponent<Game1_Touch_Move>();
    // The margins in use may be wider than the rules' constants but never narrower, so the limits
    // below are worked out from the margins in use.
    EXPECT_GE(drag.m_fRightMargin, Game1_Touch_Move::kSideMargin);
    EXPECT_GE(drag.m_fTopMargin, Game1_Touch_Move::kTopMargin);
    // The top bar's depth comes off the upper limit only; the lower limit is just the view's edge
    // plus the margin.
    const float top = half.y - TopBarWorldDepth() - drag.m_fTopMargin;
    const float bottom = drag.m_fBottomMargin - half.y;
    struct Corner {
        Vec2 screen;
        Vec2 clamped;
    };
    // Pixel corners of a 1080 by 1920 screen with y counted upward, so {0, 0} is the bottom left.
    const Corner corners[] = {
        {{0, 0}, {drag.m_fLeftMargin - half.x, bottom}},
        {{1079, 0}, {half.x - drag.m_fRightMargin, bottom}},
        {{0, 1919}, {drag.m_fLeftMargin - half.x, top}},
        {{1079, 1919}, {half.x - drag.m_fRightMargin, top}},
    };
    for (const Corner& c : corners) {
        const Vec3 before = player->transform().position();
        const Vec3 target = Camera::main()->ScreenToWorldPoint({c.screen.x, c.screen.y, 0});
        TouchDown(c.screen);
        const Vec3 after = player->transform().position();
        // TouchDown runs one frame, in which the character covers 8/60 of the gap: a target 3
        // units away moves it 0.4.
        EXPECT_NEAR(after.x, before.x + (target.x - before.x) * 8.0f / 60.0f, 0.02f) << "a glide, not a jump";
        // Even at 8/60 of the remaining gap per frame, 90 frames leave less than a
        // hundred-thousandth of it, well within the tolerance of the position checks.
        StonesParked(90);  // the finger rests: the last target holds
        EXPECT_NEAR(player->transform().position().x, c.clamped.x, 1e-4f);
        EXPECT_NEAR(player->transform().position().y, c.clamped.y, 1e-4f);
        const Rect picture = player->GetComponent<SpriteRenderer>()->bounds();
        EXPECT_GE(picture.x, -half.x - 1e-3f);
        EXPECT_LE(picture.x + picture.width, half.x + 1e-3f) << "never past the right edge";
        EXPECT_GE(picture.y, -half.y - 1e-3f);
        EXPECT_LE(picture.y + picture.height, half.y - TopBarWorldDepth() + 1e-3f) << "never under the top bar";
        TouchUp(c.screen);
    }
}

TEST_F(Game1Test, AFingerOnAControlStopsTheGlideAndOneSlidingOntoItSteersAfterATenth) {
    Game1_Player* player = Play(4);
    SceneObject* counter = Find("StarCounter");
    ASSERT_NE(counter, nullptr);
    Seconds(Game1_Touch_Move::kInputDelay + 0.05f);
    auto* drag = player->GetComponent<Game1_Touch_Move>();

    // Lifting the finger does not end the glide: the flag is still set after TouchUp, which gives
    // the next touch something to stop.
    TouchDown(Screen({0, -8, 0}));
    TouchUp(Screen({0, -8, 0}));
    ASSERT_TRUE(drag->m_bIsTouch);
    TouchDown(scenekit::ScreenCenter(*counter));
    EXPECT_FALSE(drag->m_bIsTouch) << "a touch that begins on a control ends the glide";
    TouchUp(scenekit::ScreenCenter(*counter));

    // This touch starts away from any control and slides onto one later, so it is held back for a
    // short check instead of being refused.
    TouchDown(Screen({0, 0, 0}));
    StonesParked(30);
    const Vec2 onCounter = scenekit::ScreenCenter(*counter);
    TouchMove(onCounter);
    // Read after the finger has reached the counter; the next small move must leave it as it is.
    const Vec3 held = drag->vecCursorPosition;
    TouchMove(onCounter + Vec2{4, 0});
    EXPECT_EQ(drag->vecCursorPosition, held) << "not steering during the check";
    StonesParked(static_cast<int>((Game1_Touch_Move::kUICheckSeconds + 0.02f) * 60));
    TouchMove(onCounter + Vec2{8, 0});
    // The finger moved only 8 pixels sideways, so a rise of more than 5 units shows the target
    // jumping from the old point up to the counter.
    EXPECT_GT(drag->vecCursorPosition.y, held.y + 5) << "steering again, toward the control";
    TouchUp(onCounter);
}

TEST_F(Game1Test, AStonePastTheMarginReentersFromAnEdgeHeadingForTheCentre) {
    Play(6);
    Seconds(kPlayingAt);
    Game1_Monster_Bullet* stone = Stones().front();
    const Vec2 half = MainCameraHalfExtents();
    const float edgeX = half.x + stone->m_fOffset;
    const float edgeY = half.y + stone->m_fOffset;
    const float topEdge = half.y - TopBarWorldDepth() + stone->m_fOffset;  // stones enter below the top bar
    // Each start lies 0.11 past the stone's own margin, beyond the right, left, top and bottom
    // edge in turn.
    const Vec3 outside[] = {
        {edgeX + 0.11f, 0, 0}, {-edgeX - 0.11f, 0, 0}, {0, edgeY + 0.11f, 0}, {0, -edgeY - 0.11f, 0}};
    // Eight rounds try each side twice, since the place of re-entry may differ from one time to
    // the next.
    for (int round = 0; round < 8; ++round) {
        stone->transform().SetLocalPosition(outside[round % 4]);
        Frames(1);
        const Vec3 p = stone->transform().localPosition();
        // The 0.1 of slack covers what the stone flies in the frame of its re-entry: at 1.5 units
        // a second that is 0.025.
        const bool onSide = std::abs(std::abs(p.x) - edgeX) < 0.1f && p.y <= topEdge + 0.1f && p.y >= -edgeY - 0.1f;
        const bool onTopOrBottom =
            (std::abs(p.y - topEdge) < 0.1f || std::abs(p.y + edgeY) < 0.1f) && std::abs(p.x) <= edgeX + 0.1f;
        EXPECT_TRUE(onSide || onTopOrBottom) << p.x << ", " << p.y;
        const Vec3 toCentre = (-p).Normalized();
        // Both vectors have length 1, so the dot product is the cosine of the angle between them;
        // above 0.999 means within about 2.6 degrees of the centre.
        EXPECT_GT(Vec3::Dot(stone->transform().up(), toCentre), 0.999f);
        EXPECT_GE(stone->fSpeed, Game1_Monster_Bullet::kMinSpeed);
        // 1.5 is the top speed of stage 1, the stage Play loads by default.
        EXPECT_LE(stone->fSpeed, 1.5f);
    }
}

TEST(Game1Balance, StonesSpeedAndStarsByBand) {
    struct Case {
        int stage;
        bool hard;
        int stones;
        float speed;
        int stars;
    };
    // The three settings need not step together: at stage 20 speed and stars rise while the stones
    // stay at 2. Hard at stage 1 gives the numbers of stage 30.
    const Case cases[] = {{1, false, 1, 1.5f, 2},  {9, false, 1, 1.5f, 2},  {10, false, 2, 1.7f, 3},
                          {19, false, 2, 1.7f, 3}, {20, false, 2, 2.1f, 4}, {29, false, 2, 2.1f, 4},
                          {30, false, 3, 2.5f, 5}, {1, true, 3, 2.5f, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(Game1_AvoidBullet_Mgr::MonsterCount(c.stage, c.hard), c.stones) << c.stage;
        EXPECT_FLOAT_EQ(Game1_Monster_Bullet::MaxSpeed(c.stage, c.hard), c.speed) << c.stage;
        EXPECT_EQ(Game1_Player::StarCount(c.stage, c.hard), c.stars) << c.stage;
    }
}

}  // namespace
