// The dodge-the-stones solver steers with taps only and gets the outcome it is asked for,
// on the hardest setting too; its finger is up when the stage ends.
#include "bot/Game1Solver.h"
#include "core/DataMgr.h"
#include "core/ScenesMgr.h"
#include "engine/Random.h"
#include "minigames/game01/Game1Scene.h"
#include "minigames/game01/Game1_Touch_Move.h"
#include "support/GameTest.h"

using namespace eng;

namespace {

class Game1SolverTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game1", BuildGame1Scene);
        RegisterPlainScene("GameOver");
        StartServices();
    }
    // Plays one stage with the solver stepped every frame, as the autoplayer does.
    void Play(uint32_t seed, bool hard, bot::Goal goal) {
        DataMgr::Instance()->m_bDifficulty = hard;
        Random::InitState(seed);
        SceneManager::LoadScene("Game1");
        bot::Game1Solver solver;
        for (int frame = 0; frame < 20 * 60 && !ScenesMgr::Instance()->m_bSceneChanging; ++frame) {
            finger.BeginFrame();
            solver.Step(goal, finger);
            Frames(1);
        }
    }
    bot::BotInput finger;
};

TEST_F(Game1SolverTest, ItClearsEveryStarOnHardAndLosesToAStoneOnRequest) {
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        Play(seed, true, bot::Goal::Win);
        ASSERT_TRUE(ScenesMgr::Instance()->m_bSceneChanging) << "seed " << seed;
        EXPECT_FALSE(DataMgr::Instance()->m_bDie) << "seed " << seed;
        EXPECT_EQ(DataMgr::Instance()->m_nAddScore, 50 + DataMgr::kTopBasePoints);
        EXPECT_FALSE(finger.down());
        Seconds(1.5f);

        Play(seed, false, bot::Goal::Lose);
        ASSERT_TRUE(ScenesMgr::Instance()->m_bSceneChanging) << "seed " << seed;
        EXPECT_TRUE(DataMgr::Instance()->m_bDie);
        EXPECT_FALSE(FindObjectOfType<Game1_Touch_Move>()->enabled()) << "hit by a stone, not timed out";
        Seconds(1.5f);
    }
}

}  // namespace
