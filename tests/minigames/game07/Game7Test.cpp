// Tap the flying enemies: a finger that comes down on a pest removes it (one pest per touch,
// only the first touch to come down, never a held one), the clear two seconds after the last
// hit, the timeout, the bands with their spike at stages 10 and 20, and the pests' flight.
#include <cmath>
#include <set>
#include <vector>

#include "core/records/RecordsMgr.h"
#include "core/run/DataMgr.h"
#include "core/run/PracticeMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/run/Timer.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "kit/ActionFeedback.h"
#include "minigames/game07/Enemy_Guide_ObjectPool.h"
#include "minigames/game07/Game7Scene.h"
#include "minigames/game07/Game7_Control.h"
#include "minigames/game07/Game7_Enemy.h"
#include "minigames/game07/Game7_Enemy_Guide.h"
#include "minigames/game07/Game7_Player.h"
#include "services/CameraExtents.h"
#include "support/GameTest.h"

using namespace eng;

namespace {

class Game7Test : public testsupport::GameTest {
protected:
    void SetUp() override {
        // With the marks every stage scene gets beside its settings button.
        engine().scenes().Register("Game7", [] {
            BuildGame7Scene();
            ActionFeedback::Build(eng::Find("Canvas")->transform());
        });
        RegisterPlainScene("GameOver");
        StartServices();
    }
    Game7_Control* Play(int stage, bool hard = false) {
        DataMgr::Instance()->m_nStage = stage;
        DataMgr::Instance()->m_bDifficulty = hard;
        SceneManager::LoadScene("Game7");
        Frames(2);  // the pool fills on the first frame, the pests set off on the next
        control_ = FindObjectOfType<Game7_Control>();
        pool_ = Enemy_Guide_ObjectPool::Instance();
        return control_;
    }
    std::vector<Game7_Enemy*> LiveEnemies() const { return FindObjectsOfType<Game7_Enemy>(); }
    // Where the pest will be in the next frame (it takes its guide's place), on the screen.
    static Vec2 ScreenOf(const Game7_Enemy& enemy) {
        return Camera::main()->WorldToScreenPoint(enemy.m_gEnemy_Guide->transform().position()).xy();
    }
    void TapEnemy(const Game7_Enemy& enemy) { Tap(ScreenOf(enemy)); }
    // Holds every pest where it is (its path stops; the next starts seconds later).
    void Freeze() {
        for (Game7_Enemy* e : LiveEnemies()) Tweens::Kill(e->m_gEnemy_Guide->transform());
    }
    // A screen point no pest covers.
    static Vec2 EmptySky() {
        for (float y = 300; y < 1900; y += 97) {
            for (float x = 60; x < 1060; x += 89) {
                const Vec3 world = Camera::main()->ScreenToWorldPoint({x, y, 0});
                if (Physics2D::OverlapPoint(world.xy()) == nullptr) return {x, y};
            }
        }
        ADD_FAILURE() << "no empty sky";
        return {};
    }
    bool Decided() const { return ScenesMgr::Instance()->m_bSceneChanging; }

    Game7_Control* control_ = nullptr;
    Enemy_Guide_ObjectPool* pool_ = nullptr;
};

TEST_F(Game7Test, EveryPestTappedWakesTheSleeperAndClearsTwoSecondsAfterTheLastHit) {
    Game7_Control* control = Play(1, true);
    ASSERT_EQ(control->m_nEnemyCount, 9);
    ASSERT_EQ(LiveEnemies().size(), 9u);
    EXPECT_EQ(DataMgr::Instance()->m_eCharacterName, DataMgr::CHARACTER_ZUBO);
    // A hit in the first second, before the count starts, counts toward the clear.
    TapEnemy(*LiveEnemies().front());
    EXPECT_EQ(control->m_nEnemyCount, 8);
    EXPECT_EQ(LiveEnemies().size(), 8u);
    EXPECT_FALSE(control->m_tTimer->m_bTimering);
    Seconds(Game7_Control::kStartDelay);
    ASSERT_TRUE(control->m_tTimer->m_bTimering);
    Seconds(3.0f);  // most of the 4 s bar gone
    while (!LiveEnemies().empty()) TapEnemy(*LiveEnemies().front());
    EXPECT_EQ(control->m_nEnemyCount, 0);
    EXPECT_FALSE(control->m_tTimer->m_bTimering) << "the last hit stops the count at once";
    const auto* player = control->m_gGame7_Player->GetComponent<Game7_Player>();
    for (const SceneObject* eye : player->m_gPlayer_Eye) EXPECT_TRUE(eye->activeSelf());
    EXPECT_FALSE(player->m_gPlayer_Drop->activeSelf());
    EXPECT_TRUE(player->m_PlayerAudioSource->mute());
    EXPECT_TRUE(player->m_FlyAudioSource->mute());
    Seconds(Game7_Control::kClearDelay - 0.1f);  // the bar would have emptied by now
    EXPECT_FALSE(Decided());
    Seconds(0.2f);
    EXPECT_TRUE(Decided());
    EXPECT_FALSE(DataMgr::Instance()->m_bDie);
}

// Pests can be hit before the count starts; a stage cleared then has no counted time and is
// no quickest clear, and one cleared just after the start counts from the start.
TEST_F(Game7Test, AClearBeforeTheCountIsNoQuickestClear) {
    for (const float lastHitAt : {0.5f, Game7_Control::kStartDelay + 0.5f}) {
        DataMgr::Instance()->m_nScene = 7;
        RecordsMgr::Instance()->m_Records = {};
        const double start = Time::time();
        Play(1);
        Freeze();
        while (LiveEnemies().size() > 1) TapEnemy(*LiveEnemies().front());
        Seconds(static_cast<float>(start + lastHitAt - Time::time()));
        Freeze();
        TapEnemy(*LiveEnemies().front());
        Seconds(Game7_Control::kClearDelay + 0.1f);
        ASSERT_TRUE(Decided());
        const TryTally& tally = RecordsMgr::Instance()->m_Records.Game(7)->run;
        EXPECT_EQ(tally.clears, 1);
        if (lastHitAt < Game7_Control::kStartDelay) {
            EXPECT_EQ(tally.quickestMs, 0) << "cleared before the count started";
        } else {
            EXPECT_NEAR(tally.quickestMs, 500, 40);
        }
        Seconds(3);
    }
}

TEST_F(Game7Test, TheBarRunningOutLosesAndLaterTapsRemoveNothing) {
    Game7_Control* control = Play(1);
    const int pests = control->m_nEnemyCount;
    TapEnemy(*LiveEnemies().front());
    Seconds(Game7_Control::kStartDelay + 6.0f + 0.1f);
    EXPECT_TRUE(Decided());
    EXPECT_TRUE(DataMgr::Instance()->m_bDie);
    TapEnemy(*LiveEnemies().front());
    EXPECT_EQ(control->m_nEnemyCount, pests - 1);
}

// Hard mode's nine pests all still flying at the timeout: each gets its own mark, none taken
// over by the next.
TEST_F(Game7Test, TheTimeoutMarksEveryPestLeft) {
    Game7_Control* control = Play(1, true);
    ASSERT_EQ(control->m_nEnemyCount, 9);
    Seconds(Game7_Control::kStartDelay + 4.0f + 0.05f);
    ASSERT_TRUE(Decided());
    const ActionFeedback* feedback = ActionFeedback::Current();
    ASSERT_NE(feedback, nullptr);
    std::set<const SceneObject*> marks;
    for (int back = 0; back < 9; ++back) {
        const SceneObject* mark = feedback->LastMark(back);
        ASSERT_NE(mark, nullptr) << back;
        EXPECT_TRUE(mark->activeSelf()) << back;
        marks.insert(mark);
    }
    EXPECT_EQ(marks.size(), 9u);
}

TEST_F(Game7Test, OnlyTheFirstTouchToComeDownInPlayHits) {
    Game7_Control* control = Play(1);
    Freeze();
    const int pests = control->m_nEnemyCount;
    Game7_Enemy& target = *LiveEnemies().front();
    const Vec2 sky = EmptySky();
    // Held, then slid onto a pest: never a hit.
    TouchDown(sky);
    TouchMove(ScreenOf(target));
    Frames(10);
    TouchUp(ScreenOf(target));
    EXPECT_EQ(control->m_nEnemyCount, pests);
    // Two fingers down in one frame: only the first in the touch list is tested.
    Input::InjectTouchDown(0, sky);
    Input::InjectTouchDown(1, ScreenOf(target));
    Frames(1);
    EXPECT_EQ(control->m_nEnemyCount, pests);
    Input::InjectTouchUp(0, sky);
    Input::InjectTouchUp(1, ScreenOf(target));
    Frames(2);
    // Paused, a finger is on the settings panel, not on the pest under it.
    Time::setTimeScale(0);
    TapEnemy(target);
    Time::setTimeScale(1);
    EXPECT_EQ(control->m_nEnemyCount, pests);
    // The same pest under a fresh finger is hit.
    TapEnemy(target);
    EXPECT_EQ(control->m_nEnemyCount, pests - 1);
    EXPECT_FALSE(target.sceneObject().activeSelf());
    EXPECT_FALSE(target.m_gEnemy_Guide->activeSelf()) << "the guide goes with its pest";
}

TEST_F(Game7Test, ATouchOnTwoOverlappingPestsRemovesOne) {
    Game7_Control* control = Play(1);
    Freeze();
    const int pests = control->m_nEnemyCount;
    std::vector<Game7_Enemy*> enemies = LiveEnemies();
    const Vec3 at = enemies[0]->m_gEnemy_Guide->transform().position();
    enemies[1]->m_gEnemy_Guide->transform().SetPosition(at);
    Frames(1);
    TapEnemy(*enemies[0]);
    EXPECT_EQ(control->m_nEnemyCount, pests - 1);
    EXPECT_EQ(LiveEnemies().size(), static_cast<size_t>(pests - 1));
    TapEnemy(enemies[0]->sceneObject().activeSelf() ? *enemies[0] : *enemies[1]);
    EXPECT_EQ(control->m_nEnemyCount, pests - 2) << "the second tap takes the other one";
}

TEST_F(Game7Test, StagesTenAndTwentyPlayTheHardestRow) {
    struct Case {
        int stage;
        bool hard;
        int fewest, most;
        float seconds;
    };
    const Case cases[] = {{1, false, 4, 5, 6},  {9, false, 4, 5, 6},  {10, false, 9, 9, 4}, {11, false, 6, 7, 5},
                          {19, false, 6, 7, 5}, {20, false, 9, 9, 4}, {21, false, 7, 8, 4}, {29, false, 7, 8, 4},
                          {30, false, 9, 9, 4}, {44, false, 9, 9, 4}, {1, true, 9, 9, 4}};
    for (const Case& c : cases) {
        std::set<int> counts;
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            Random::InitState(seed);
            Game7_Control* control = Play(c.stage, c.hard);
            counts.insert(control->m_nEnemyCount);
            EXPECT_EQ(LiveEnemies().size(), static_cast<size_t>(control->m_nEnemyCount)) << c.stage;
            EXPECT_FLOAT_EQ(control->m_tTimer->m_sSlider->maxValue(), c.seconds) << c.stage;
        }
        EXPECT_EQ(*counts.begin(), c.fewest) << "stage " << c.stage << (c.hard ? " hard" : "");
        EXPECT_EQ(*counts.rbegin(), c.most) << "stage " << c.stage << (c.hard ? " hard" : "");
    }
}

// Practice's bands 1 … 4 each play their own row here, not the spike of stages 10 and 20
// twice (which would leave the rows of 11–19 and 21–29 unpractised).
TEST(Game7PracticeTest, EachPracticeBandPlaysItsOwnRow) {
    for (int band = 0; band < kBandCount; ++band) {
        const int stage = PracticeMgr::kBandStages[static_cast<size_t>(band)];
        EXPECT_EQ(StageBand(stage, false, kGame7Bands), band) << "band " << band + 1 << " at stage " << stage;
    }
}

// The nose lags a sharp turn (a new path sets off anywhere) by a few frames, a fifth of the
// angle left each frame; the rest of the time it points where the pest goes.
TEST_F(Game7Test, PestsStayInViewBelowTheTopBarAndTurnTheirNoseTheWayTheyFly) {
    Play(1);
    Seconds(0.5f);
    const Vec3 half = Game7PlayArea();
    int samples = 0, alongHeading = 0;
    for (int frame = 0; frame < 240; ++frame) {
        std::vector<Vec3> before;
        for (const Game7_Enemy* e : LiveEnemies()) before.push_back(e->transform().position());
        Frames(1);
        const std::vector<Game7_Enemy*> enemies = LiveEnemies();
        for (size_t i = 0; i < enemies.size(); ++i) {
            const Vec3 p = enemies[i]->transform().position();
            EXPECT_LE(std::fabs(p.x), half.x + 1.0f);
            EXPECT_GE(p.y, -half.y - 1.0f);
            EXPECT_LE(p.y, half.y - TopBarWorldDepth() + 0.5f) << "under the top bar";
            const Vec3 step = p - before[i];
            if (step.Length() < 1e-3f) continue;
            ++samples;
            alongHeading += Vec3::Dot(enemies[i]->transform().up(), step.Normalized()) > 0.9f;
        }
    }
    ASSERT_GT(samples, 500);
    EXPECT_GT(static_cast<float>(alongHeading) / static_cast<float>(samples), 0.85f);
}

TEST_F(Game7Test, TheSleeperPeeksWithOneEyeAndThePairsRespawn) {
    Game7_Control* control = Play(1);
    const auto* player = FindObjectOfType<Game7_Player>();
    EXPECT_TRUE(player->m_gPlayer_Eye[0]->activeSelf());
    EXPECT_FALSE(player->m_gPlayer_Eye[1]->activeSelf());
    Seconds(Game7_Player::kEyeOpenSeconds);
    EXPECT_FALSE(player->m_gPlayer_Eye[0]->activeSelf());
    control->SetTimer(false);  // the count has started; this stage is about the sleeper
    Seconds(Game7_Player::kEyeClosedFrom - 0.1f);
    EXPECT_FALSE(player->m_gPlayer_Eye[0]->activeSelf());
    Seconds(Game7_Player::kEyeClosedBelow - Game7_Player::kEyeClosedFrom);
    EXPECT_TRUE(player->m_gPlayer_Eye[0]->activeSelf());

    pool_->SetEnemy(0);
    EXPECT_FALSE(pool_->Enemy(0)->activeSelf());
    EXPECT_FALSE(pool_->Guide(0)->activeSelf());
    Seconds(Enemy_Guide_ObjectPool::kRespawnSeconds + 0.1f);
    ASSERT_TRUE(pool_->Enemy(0)->activeSelf());
    const Vec3 from = pool_->Enemy(0)->transform().position();
    Seconds(0.3f);
    EXPECT_GT(Vec3::Distance(pool_->Enemy(0)->transform().position(), from), 0.1f) << "it flies again";
}

}  // namespace
