// The apple-dropping solver taps only and gets the outcome it is asked for, on the hardest
// setting too.
#include "bot/Game5Solver.h"
#include "core/DataMgr.h"
#include "core/ScenesMgr.h"
#include "core/Timer.h"
#include "engine/Random.h"
#include "minigames/game05/Game5Scene.h"
#include "minigames/game05/Game5_Monster.h"
#include "support/GameTest.h"

using namespace eng;

namespace {

class Game5SolverTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game5", BuildGame5Scene);
        RegisterPlainScene("GameOver");
        StartServices();
    }
    // Plays one stage with the solver stepped every frame, as the autoplayer does; the time
    // left on the bar when the stage was decided.
    float Play(uint32_t seed, bool hard, bot::Goal goal) {
        DataMgr::Instance()->m_bDifficulty = hard;
        Random::InitState(seed);
        SceneManager::LoadScene("Game5");
        Frames(1);
        Timer* timer = FindObjectOfType<Game5_Monster>()->m_tTimer;
        bot::Game5Solver solver;
        bot::BotInput finger;
        for (int frame = 0; frame < 20 * 60 && !ScenesMgr::Instance()->m_bSceneChanging; ++frame) {
            finger.BeginFrame();
            solver.Step(goal, finger);
            Frames(1);
        }
        return timer->TimeLeft();
    }
};

TEST_F(Game5SolverTest, ItFillsTheBasketOnHardAndLosesOnRequestBeforeTheTimeIsUp) {
    for (uint32_t seed = 1; seed <= 3; ++seed) {
        EXPECT_GT(Play(seed, true, bot::Goal::Win), 0) << "seed " << seed;
        ASSERT_TRUE(ScenesMgr::Instance()->m_bSceneChanging);
        EXPECT_FALSE(DataMgr::Instance()->m_bDie) << "seed " << seed;
        EXPECT_EQ(DataMgr::Instance()->m_nAddScore, 50 + DataMgr::kTopBasePoints);
        Seconds(1.5f);

        EXPECT_GT(Play(seed, false, bot::Goal::Lose), 0) << "seed " << seed;
        ASSERT_TRUE(ScenesMgr::Instance()->m_bSceneChanging);
        EXPECT_TRUE(DataMgr::Instance()->m_bDie);
        Seconds(1.5f);
    }
}

}  // namespace
