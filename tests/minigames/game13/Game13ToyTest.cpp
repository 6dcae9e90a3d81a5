// The aim-and-shoot toy in its own scene: the bow follows the pointer, a press shoots one
// arrow from the pool along the bow, the arrow turns along its arc and goes back to the pool
// far off screen, an arrow on a target counts a hit, and the bar running out ends the toy as
// a silent loss.
#include <cmath>

#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/run/Timer.h"
#include "core/text/Catalogue.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "minigames/game13/Game13ToyScene.h"
#include "minigames/game13/Game13_Arrow.h"
#include "minigames/game13/Game13_Player.h"
#include "minigames/game13/Game13_Target.h"
#include "services/SoundMgr.h"
#include "support/GameTest.h"

using namespace eng;

namespace {

constexpr float kEps = 1e-3f;

// SetUp also loads the scene, so every test starts with the toy already running for one frame and
// player set.
class Game13ToyTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register(kGame13ToySceneName, BuildGame13ToyScene);
        RegisterPlainScene("GameOver");
        StartServices();
        SceneManager::LoadScene(kGame13ToySceneName);
        Frames(1);
        player = FindObjectOfType<Game13_Player>();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // player without checking it again.
        ASSERT_NE(player, nullptr);
    }
    Vec2 ScreenOf(Vec2 world) const {
        const Vec3 s = Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    Vec2 BowAt() const { return player->m_tArrow->position().xy(); }
    // An arrow that has gone back to its pool is not found by this search, so an empty list means
    // that no arrow is in the air.
    static std::vector<Game13_Arrow*> Flying() { return FindObjectsOfType<Game13_Arrow>(); }
    // Zero when the two vectors lie along one line, also when they point opposite ways: (1, 0) and
    // (-1, 0) give 0. A check for the same direction needs the dot product as well.
    static float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

    Game13_Player* player = nullptr;
};

TEST_F(Game13ToyTest, TheBowFollowsThePointer) {
    for (Vec2 offset : {Vec2{3, 4}, Vec2{0, 6}, Vec2{-2, 1}}) {
        Input::InjectMouseMove(ScreenOf(BowAt() + offset));
        Frames(1);
        const Vec3 right = player->m_tArrow->right();
        EXPECT_NEAR(Cross(right.xy(), offset.Normalized()), 0, kEps);
        EXPECT_GT(right.x * offset.x + right.y * offset.y, 0) << "points at the pointer, not away";
    }
}

TEST_F(Game13ToyTest, APressShootsOneArrowAlongTheBowThatTurnsAlongItsArc) {
    ASSERT_TRUE(Flying().empty());
    // An offset of (3, 3) aims at 45 degrees, so both parts of the arrow's velocity should start
    // out about equal.
    Tap(ScreenOf(BowAt() + Vec2{3, 3}));
    const auto arrows = Flying();
    ASSERT_EQ(arrows.size(), 1u) << "one arrow a press, though the mouse also makes a touch";
    RigidBody2D& body = *arrows[0]->sceneObject().GetComponent<RigidBody2D>();
    const float speed = body.velocity().Length();
    EXPECT_NEAR(speed, Game13_Player::kArrowSpeed, 0.5f);
    EXPECT_NEAR(body.velocity().x, body.velocity().y, 0.5f) << "along the bow, up and to the right";
    Seconds(0.8f);
    EXPECT_LT(body.velocity().y, 0) << "it falls";
    // The velocity changes as the arrow falls, so a right axis still parallel to it shows that the
    // arrow keeps turning with its path.
    EXPECT_NEAR(Cross(arrows[0]->transform().right().xy(), body.velocity().Normalized()), 0, 0.02f);
    Seconds(4);
    EXPECT_TRUE(Flying().empty()) << "back in its pool once well off screen";
}

TEST_F(Game13ToyTest, TheBarRunningOutEndsTheToyAsASilentLoss) {
    const float bar = player->m_tTimer->m_sSlider->maxValue();
    // Goes just past the start of the count. Waiting the bar's full length afterwards then ends
    // just past the moment it is empty.
    Seconds(Game13_Player::kStartDelay + 0.05f);
    EXPECT_TRUE(player->m_tTimer->m_bTimering);
    EXPECT_FALSE(SoundMgr::Instance()->EffectisPlayer()) << "the count starts without a clip";
    Seconds(bar);
    EXPECT_TRUE(ScenesMgr::Instance()->m_bSceneChanging);
    EXPECT_TRUE(DataMgr::Instance()->m_bDie);
    EXPECT_FALSE(SoundMgr::Instance()->EffectisPlayer()) << "and ends without one";
}

// The toy has something to do: an arrow that reaches a target while the bar runs is a hit,
// counted on the screen; the arrow goes back to its quiver and the target stands elsewhere.
TEST_F(Game13ToyTest, AnArrowOnATargetCountsAHitWhileTheBarRuns) {
    const std::vector<Game13_Target*> targets = FindObjectsOfType<Game13_Target>();
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_EQ(player->m_tHits->text(), Tr("toy.hits", {"0"}));
    Seconds(Game13_Player::kStartDelay + 0.05f);
    Game13_Target& target = *targets.front();
    const Vec2 aim = BowAt() + Vec2{2, 2};
    // An arrow reaches the target in about 0.3 s; the wait ends early once it has moved on.
    const auto shootAtTarget = [&](int frames) {
        target.transform().SetPosition({aim.x, aim.y - 0.2f, 0});
        Frames(1);
        Tap(ScreenOf(aim));
        for (int frame = 0; frame < frames && target.transform().position().xy() == Vec2{aim.x, aim.y - 0.2f}; ++frame)
            Frames(1);
    };
    shootAtTarget(60);
    EXPECT_EQ(player->m_nHits, 1);
    EXPECT_EQ(player->m_tHits->text(), Tr("toy.hits", {"1"}));
    EXPECT_TRUE(Flying().empty()) << "the arrow is back in its quiver";
    const Vec3 moved = target.transform().position();
    EXPECT_TRUE(target.m_rSky.Contains(moved.xy())) << "it stands elsewhere in the sky";
    // Right after the bar runs out, before the scene is left.
    for (int frame = 0; frame < 60 * 12 && player->m_tTimer->m_bTimering; ++frame) Frames(1);
    ASSERT_FALSE(player->m_tTimer->m_bTimering);
    shootAtTarget(25);
    EXPECT_EQ(player->m_nHits, 1) << "no hits once the bar has run out";
}

}  // namespace
