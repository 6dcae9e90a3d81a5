// Switch lanes to dodge the cars, played by tapping through the input layer: the pace per
// band, the waves, the lane rules of the three thirds, the hit, the harmless bottom zone and
// the clear at the timeout, with every car stopped.
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/run/Timer.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "kit/SceneKit.h"
#include "minigames/game08/Game8Scene.h"
#include "minigames/game08/Game8_Mgr.h"
#include "minigames/game08/Game8_Monster.h"
#include "minigames/game08/Game8_Player.h"
#include "services/BG_Scroller.h"
#include "services/CameraExtents.h"
#include "services/SoundMgr.h"
#include "support/GameTest.h"

using namespace eng;

namespace {

// World distance between neighbouring lanes. A car's lane index 0, 1 or 2 stands at (index - 1) *
// kLane, so at x -3.65, 0 or 3.65.
constexpr float kLane = 3.65f;
constexpr float kTapHeight = 0.45f;  // of the screen: over the road, clear of the interface

// Fixture whose tests load a stage with Play, act through taps and read the result from the live
// objects. The character is looked up again on each call because each Play loads the scene anew,
// so a pointer kept from an earlier load must not be reused.
class Game8Test : public testsupport::GameTest {
protected:
    // Both scenes have to be registered before a test runs: Play loads "Game8" by name, and the
    // outcome's scene change needs somewhere to go.
    void SetUp() override {
        engine().scenes().Register("Game8", BuildGame8Scene);
        RegisterPlainScene("GameOver");
        StartServices();
    }
    // Stage and difficulty are written before the load, so the scene starts with them already set.
    // The fixed seed makes the random draws repeat from run to run. One frame has already been
    // driven when the manager is returned, which the position checks allow for.
    Game8_Mgr* Play(int stage = 1, bool hard = false) {
        DataMgr::Instance()->m_nStage = stage;
        DataMgr::Instance()->m_bDifficulty = hard;
        Random::InitState(8);
        SceneManager::LoadScene("Game8");
        Frames(1);
        return FindObjectOfType<Game8_Mgr>();
    }
    static Game8_Player* Runner() { return FindObjectOfType<Game8_Player>(); }
    // For the cases where the cars are not what is tried: they pass through the character.
    static void PassThrough() { Runner()->GetComponent<BoxCollider2D>()->SetEnabled(false); }
    static float RunnerX() { return Runner()->transform().position().x; }
    // Sets the lane directly, without input or the lane rules, and keeps the height. Tests use it
    // to choose a starting lane before the tap they try.
    static void PutInLane(float x) {
        Transform& t = Runner()->transform();
        t.SetPosition({x, t.position().y, 0});
    }
    // A tap at a fraction of the screen's width.
    void TapAcross(float fraction) {
        Tap({fraction * static_cast<float>(Screen::width()), kTapHeight * static_cast<float>(Screen::height())});
    }
    // A tap in the middle third at the world x.
    void TapAtWorldX(float x) {
        // Only the projected x is kept. The height is replaced by kTapHeight so that the tap stays
        // on the road and off the interface.
        const Vec2 p = Camera::main()->WorldToScreenPoint({x, 0, 0}).xy();
        Tap({p.x, kTapHeight * static_cast<float>(Screen::height())});
    }
    // The manager's list also holds cars waiting in the pool, which are inactive, so it is
    // filtered down to those now driving. The list's order is kept.
    static std::vector<Game8_Monster*> CarsOnTheRoad(const Game8_Mgr& mgr) {
        std::vector<Game8_Monster*> out;
        for (Game8_Monster* car : mgr.m_MonsterList) {
            if (car->sceneObject().activeInHierarchy()) out.push_back(car);
        }
        return out;
    }
    // True after a loss as well as after a clear; m_bDie tells the two apart.
    static bool Decided() { return ScenesMgr::Instance()->m_bSceneChanging; }
    // Drives frames of 1/60 s, so a limit of 5 means about 300 frames. The state is read once more
    // at the end, so an outcome on the very last frame still counts.
    bool RunUntilDecided(float limit) {
        for (float t = 0; t < limit && !Decided(); t += 1.0f / 60) Frames(1);
        return Decided();
    }
};

TEST_F(Game8Test, TheBandSetsTheWavesTheRoadAndTheCars) {
    struct Case {
        int stage;
        bool hard;
        // Seconds between waves, then the scrolling speed of the road, then the speed of a car in
        // units per second.
        float between, road, car;
    };
    // Stages on either side of each change pin the band edges: 9 and 10, 19 and 20, 29 and 30.
    // Hard mode at stage 1 must give the same values as stage 30.
    const Case cases[] = {{1, false, 1.4f, 2, 5.5f},     {9, false, 1.4f, 2, 5.5f},  {10, false, 1.2f, 2.5f, 6.5f},
                          {19, false, 1.2f, 2.5f, 6.5f}, {20, false, 1.0f, 3, 7.5f}, {29, false, 1.0f, 3, 7.5f},
                          {30, false, 0.65f, 4, 12},     {44, false, 0.65f, 4, 12},  {1, true, 0.65f, 4, 12}};
    for (const Case& c : cases) {
        Game8_Mgr* mgr = Play(c.stage, c.hard);
        Frames(1);  // the first cars' own first frame
        EXPECT_FLOAT_EQ(mgr->m_fCreateSpeed, c.between) << c.stage;
        ASSERT_NE(mgr->m_BG_Scroller, nullptr);
        EXPECT_FLOAT_EQ(mgr->m_BG_Scroller->BGSpeed(), c.road) << c.stage;
        Game8_Monster* car = mgr->m_MonsterList.front();
        EXPECT_FLOAT_EQ(car->m_fSpeed, c.car) << c.stage;
        const float before = car->transform().localPosition().y;
        Frames(1);
        // Checks the real movement as well as the stored speed: at 5.5 units a second a car drops
        // 5.5 / 60, about 0.092, in one frame.
        EXPECT_NEAR(before - car->transform().localPosition().y, c.car / 60, 1e-4f) << c.stage;
    }
}

// The hearts, the timer and the pause button stand over the top of the road: the cars come out
// from under an overpass drawn over them whose solid face reaches down to the bar's lower edge,
// across the whole view, so the bar never hides a car the player could otherwise see.
TEST_F(Game8Test, TheTopBarSitsOnTheBridgeTheCarsComeOutFrom) {
    Game8_Mgr* mgr = Play();
    SceneObject* bridge = Find(kBridgeName);
    ASSERT_NE(bridge, nullptr);
    const auto* deck = bridge->GetComponent<SpriteRenderer>();
    const Rect covered = deck->bounds();
    const float shadow = 0.4f * bridge->transform().localScale().y;  // see-through, below the face
    const Vec2 half = MainCameraHalfExtents();
    // The rectangle's y is its lower edge and includes the shadow, so adding the shadow's height
    // gives the lower edge of the solid face. That edge must lie at or below the bar's lower edge,
    // with 0.01 allowed for rounding.
    EXPECT_LE(covered.y + shadow, half.y - TopBarWorldDepth() + 0.01f) << "the face reaches the bar's lower edge";
    EXPECT_GE(covered.y + covered.height, half.y);
    EXPECT_LE(covered.x, -half.x);
    EXPECT_GE(covered.x + covered.width, half.x);
    PassThrough();
    Seconds(3);
    ASSERT_FALSE(CarsOnTheRoad(*mgr).empty());
    for (Game8_Monster* car : CarsOnTheRoad(*mgr)) {
        EXPECT_LT(car->GetComponent<SpriteRenderer>()->sortingOrder(), deck->sortingOrder()) << "drawn under it";
    }
}

TEST_F(Game8Test, TheStageStartsAtOnceWithTheFirstWave) {
    Game8_Mgr* mgr = Play();
    EXPECT_TRUE(mgr->m_tTimer->m_bTimering);
    EXPECT_FLOAT_EQ(mgr->m_tTimer->m_sSlider->maxValue(), Game8_Mgr::kStageSeconds);
    EXPECT_EQ(DataMgr::Instance()->m_eCharacterName, DataMgr::CHARACTER_ZUBO);
    EXPECT_EQ(mgr->m_nCarScore, 1);
    const std::vector<Game8_Monster*> cars = CarsOnTheRoad(*mgr);
    // Must stop the test on failure, because cars[0] and cars[1] are read below.
    ASSERT_EQ(cars.size(), 2u);
    for (const Game8_Monster* car : cars) {
        // At 5.5 units a second one frame covers about 0.092, so a tolerance of 0.1 has room for
        // one frame of driving but not for two.
        EXPECT_NEAR(car->transform().localPosition().y, car->m_fEndPos, 0.1f) << "at the top (one frame driven)";
        EXPECT_FLOAT_EQ(car->transform().localPosition().x, static_cast<float>(car->m_nRandomIndex - 1) * kLane);
    }
    EXPECT_NE(cars[0]->m_nRandomIndex, cars[1]->m_nRandomIndex);
    EXPECT_TRUE(Runner()->m_aAnimator->GetBool(Game8_Player::kRunBool));
}

// Cars of one wave were sent in one frame and drive at one speed, so they share their y.
TEST_F(Game8Test, NoWaveBlocksEveryLaneAndEveryLaneIsSometimesTheFreeOne) {
    Game8_Mgr* mgr = Play(1, true);
    PassThrough();
    std::set<int> freeLanes;
    // 590 frames are about 9.8 s. With a wave every 0.65 s the sixteenth is due at 9.75 s, so
    // asking for at least 15 below leaves one wave of slack.
    for (int frame = 0; frame < 590; ++frame) {
        std::map<float, std::set<int>> waves;
        int cars = 0;
        for (const Game8_Monster* car : CarsOnTheRoad(*mgr)) {
            waves[car->transform().localPosition().y].insert(car->m_nRandomIndex);
            ++cars;
        }
        size_t lanes = 0;
        for (const auto& [y, taken] : waves) {
            lanes += taken.size();
            EXPECT_LE(taken.size(), 2u) << "a wave at y " << y << " blocks every lane";
            // The lane indices add up to 3, so subtracting the two taken ones leaves the free one:
            // lanes 0 and 2 taken gives 3 - 0 - 2 = 1.
            if (taken.size() == 2) freeLanes.insert(3 - *taken.begin() - *taken.rbegin());
        }
        // A set drops a repeated lane, so the sum of the set sizes falls below the number of cars
        // as soon as two cars at the same y share a lane.
        EXPECT_EQ(lanes, static_cast<size_t>(cars)) << "two cars of one wave share a lane";
        Frames(1);
    }
    EXPECT_EQ(freeLanes.size(), 3u);
    EXPECT_GE(mgr->m_nCarScore, 15);
}

TEST_F(Game8Test, EachThirdOfTheScreenMovesOneLane) {
    struct Case {
        float from;
        float tapAcross;  // fraction of the width; 0 for a tap at the character's own x
        float to;
        const char* what;
    };
    const Case cases[] = {
        {0, 0.1f, -kLane, "left third"},
        {-kLane, 0.1f, -kLane, "left third from the left lane: refused"},
        {0, 0.9f, kLane, "right third"},
        {kLane, 0.9f, kLane, "right third from the right lane: refused"},
        {-kLane, 0.4f, 0, "middle third right of the character"},
        {kLane, 0.6f, 0, "middle third left of the character"},
        {0, 0.6f, kLane, "middle third to the right"},
        {0, 0, -kLane, "middle third exactly on the character goes left"},
    };
    for (const Case& c : cases) {
        // A fresh stage for each case, so no lane or touch carries over. The collider must be
        // switched off again each time because the new scene brings a new character.
        Play();
        PassThrough();
        PutInLane(c.from);
        if (c.tapAcross == 0) {
            TapAtWorldX(c.from);
        } else {
            TapAcross(c.tapAcross);
        }
        EXPECT_FLOAT_EQ(RunnerX(), c.to) << c.what;
    }
}

TEST_F(Game8Test, ARefusedMoveStillSounds) {
    Play();
    PassThrough();
    PutInLane(-kLane);
    // Waits at most 90 frames, 1.5 s, for silence. Without it the last check could pass on the
    // opening clip alone and say nothing about the refused move.
    for (int i = 0; i < 90 && SoundMgr::Instance()->EffectisPlayer(); ++i) Frames(1);
    ASSERT_FALSE(SoundMgr::Instance()->EffectisPlayer()) << "the opening clip has ended before the first horn";
    TapAcross(0.1f);
    EXPECT_FLOAT_EQ(RunnerX(), -kLane);
    EXPECT_TRUE(SoundMgr::Instance()->EffectisPlayer());
}

TEST_F(Game8Test, OnlyTheTouchDownMovesOneLanePerTouch) {
    Play();
    PassThrough();
    const Vec2 right{0.9f * static_cast<float>(Screen::width()), kTapHeight * static_cast<float>(Screen::height())};
    TouchDown(right);
    EXPECT_FLOAT_EQ(RunnerX(), kLane);
    // Put back in the middle while the finger is still down, so any further move caused by
    // holding, dragging or lifting would show as an x other than 0.
    PutInLane(0);
    Frames(20);
    TouchMove(right + Vec2{-30, 40});
    TouchUp(right);
    EXPECT_FLOAT_EQ(RunnerX(), 0) << "a held, moved or lifted finger changes nothing";
}

TEST_F(Game8Test, NoMoveOverTheInterfaceWhilePausedNorOnceTheCountStops) {
    Game8_Mgr* mgr = Play();
    PassThrough();
    Tap(scenekit::ScreenCenter(mgr->m_tTimer->sceneObject()));
    EXPECT_FLOAT_EQ(RunnerX(), 0) << "a tap on the timer bar";
    Time::setTimeScale(0);
    TapAcross(0.9f);
    // Restored before the next case; otherwise the last tap would be refused because of the pause
    // and prove nothing about the stopped count.
    Time::setTimeScale(1);
    EXPECT_FLOAT_EQ(RunnerX(), 0) << "paused";
    mgr->m_tTimer->m_bTimering = false;
    TapAcross(0.9f);
    EXPECT_FLOAT_EQ(RunnerX(), 0) << "the count stopped";
}

// The loss comes only through play: the character is tapped into the lane of a car.
TEST_F(Game8Test, RunningIntoACarFailsTheStageAndTheRoadGoesOn) {
    Game8_Mgr* mgr = Play();
    const int carLane = mgr->m_MonsterList.front()->m_nRandomIndex;
    // The character starts in the middle, lane 1, so a car there needs no tap. Lane 0 takes one
    // tap in the left third and lane 2 one in the right.
    if (carLane != 1) TapAcross(carLane == 0 ? 0.1f : 0.9f);
    ASSERT_TRUE(RunUntilDecided(5));
    EXPECT_TRUE(DataMgr::Instance()->m_bDie);
    Game8_Player* runner = Runner();
    EXPECT_TRUE(runner->m_bIsDead);
    EXPECT_FALSE(mgr->m_tTimer->m_bTimering);
    EXPECT_FALSE(runner->GetComponent<BoxCollider2D>()->isTrigger());
    EXPECT_TRUE(runner->m_aAnimator->IsName(Game8_Player::kFallState));
    const float x = RunnerX();
    const float y = runner->transform().position().y;
    const std::vector<Game8_Monster*> cars = CarsOnTheRoad(*mgr);
    ASSERT_FALSE(cars.empty());
    // The car that hit stays in view a moment, harmless, so the player sees what hit.
    const auto hitter = std::find_if(cars.begin(), cars.end(),
                                     [](const Game8_Monster* car) { return !car->m_bBoxCollider2D->enabled(); });
    ASSERT_NE(hitter, cars.end()) << "the car that hit is still on the road";
    const Game8_Monster* hit = *hitter;
    const float carY = cars.front()->transform().position().y;
    // Taps towards the side that has a free lane, so an accepted move would change x. Towards the
    // outer edge the move would be refused anyway and the check would prove nothing.
    TapAcross(x < 0 ? 0.9f : 0.1f);
    Seconds(0.3f);  // the scene is still covering
    EXPECT_FLOAT_EQ(RunnerX(), x) << "no lane change after the hit";
    EXPECT_LT(runner->transform().position().y, y - 0.3f) << "knocked down toward y -8";
    // At 5.5 units a second, 0.3 s covers about 1.65 units, so a drop of more than 1 shows that
    // the cars kept their pace.
    EXPECT_LT(cars.front()->transform().position().y, carY - 1) << "the cars drive on";
    EXPECT_TRUE(hit->sceneObject().activeSelf()) << "the hit is still shown while the scene covers";
}

TEST_F(Game8Test, ACarNearTheBottomEdgeCanNoLongerHitAndComesBackWhole) {
    Game8_Mgr* mgr = Play();
    PassThrough();
    Frames(1);
    Game8_Monster* car = mgr->m_MonsterList.front();
    const float cy = MainCameraHalfExtents().y;
    // The limit lies a quarter of the car's m_fOffset above the bottom edge of the view: with a
    // half height of 10 and an offset of 2 it would be -9.5.
    EXPECT_FLOAT_EQ(car->HarmlessBelow(), -(cy - 0.25f * car->m_fOffset));
    Transform& t = car->transform();
    // The 0.2 of clearance outlasts the frame that follows, in which the car drops about 0.092, so
    // it is still above the limit when its collider is read.
    t.SetLocalPosition({t.localPosition().x, car->HarmlessBelow() + 0.2f, 0});
    Frames(1);
    EXPECT_TRUE(car->m_bBoxCollider2D->enabled());
    t.SetLocalPosition({t.localPosition().x, car->HarmlessBelow() - 0.01f, 0});
    Frames(1);
    EXPECT_FALSE(car->m_bBoxCollider2D->enabled());
    // Past the bottom edge by the whole offset the car goes back to the pool. Its collider has to
    // be on again by then, or the car would be harmless on its next run.
    t.SetLocalPosition({t.localPosition().x, -(cy + car->m_fOffset) - 0.01f, 0});
    Frames(1);
    EXPECT_FALSE(car->sceneObject().activeSelf()) << "back in its pool";
    EXPECT_TRUE(car->m_bBoxCollider2D->enabled());
}

TEST_F(Game8Test, LastingTheTimePaysTwoPointsAWaveAndStopsEveryCarAndTheRoad) {
    Game8_Mgr* mgr = Play();
    PassThrough();
    ASSERT_TRUE(RunUntilDecided(Game8_Mgr::kStageSeconds + 0.5f));
    EXPECT_FALSE(DataMgr::Instance()->m_bDie);
    // Waves at 0, 1.4, …, 9.8 s.
    EXPECT_EQ(mgr->m_nCarScore, 8);
    EXPECT_EQ(DataMgr::Instance()->m_nAddScore, 100 + 8 * Game8_Mgr::kPointsPerWave);
    std::vector<float> at;
    for (const Game8_Monster* car : CarsOnTheRoad(*mgr)) at.push_back(car->transform().position().y);
    ASSERT_FALSE(at.empty());
    const float roadAt = mgr->m_BG_Scroller->m_tScroller.front()->position().y;
    Seconds(0.4f);
    std::vector<float> later;
    for (const Game8_Monster* car : CarsOnTheRoad(*mgr)) later.push_back(car->transform().position().y);
    // Comparing whole lists with exact values also fails if a car disappears or a new one is sent,
    // not only if one moves.
    EXPECT_EQ(later, at) << "every car on the road stands still";
    EXPECT_FLOAT_EQ(mgr->m_BG_Scroller->m_tScroller.front()->position().y, roadAt);
    EXPECT_EQ(mgr->m_nCarScore, 8) << "no wave after the clear";
    EXPECT_TRUE(Runner()->m_aAnimator->IsName(Game8_Player::kCheerState));
}

// The narrowest screen (9:19.5) still shows the outer lanes' cars whole, and both outer lanes
// are reached from the left and right thirds.
TEST_F(Game8Test, TheOuterLanesShowAndAreReachedOnTheNarrowestScreen) {
    // Set before the stage loads, so that the scene is built for this shape of screen.
    Screen::SetSize(1080, 2340);
    Play();
    PassThrough();
    const float cx = MainCameraHalfExtents().x;
    for (int lane : {0, 2}) {
        const float x = static_cast<float>(lane - 1) * kLane;
        const float half = FindObjectOfType<Game8_Monster>()->GetComponent<SpriteRenderer>()->sprite()->size().x / 2;
        EXPECT_LT(std::fabs(x) + half, cx) << "lane " << lane;
    }
    TapAcross(0.1f);
    EXPECT_FLOAT_EQ(RunnerX(), -kLane);
    // One tap moves one lane, so crossing from the left lane to the right takes two: -3.65 to 0,
    // then 0 to 3.65.
    TapAcross(0.9f);
    TapAcross(0.9f);
    EXPECT_FLOAT_EQ(RunnerX(), kLane);
    // The screen size is shared by all tests, so it is put back. The checks above are all EXPECT,
    // which carry on after a failure, so this line is still reached.
    Screen::SetSize(Screen::kDesignWidth, Screen::kDesignHeight);
}

}  // namespace
