// The count-the-fruit solver reads the board's pictures and plays through taps only.
#include "bot/Game0Solver.h"
#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "core/run/Timer.h"
#include "engine/Random.h"
#include "minigames/game00/Game0Scene.h"
#include "minigames/game00/Game0_Control.h"
#include "support/GameTest.h"

using namespace eng;

namespace {

class Game0SolverTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game0", BuildGame0Scene);
        // Game0 runs with its real builder, while GameOver only has to exist as the place an
        // outcome leads to.
        RegisterPlainScene("GameOver");
        StartServices();
    }
    Game0_Control& Play(uint32_t seed) {
        // Seeding comes before the load, so whatever the scene draws at random while it is built
        // repeats for the same seed.
        Random::InitState(seed);
        SceneManager::LoadScene("Game0");
        Frames(1);
        return *FindObjectOfType<Game0_Control>();
    }
    // Steps the solver every frame (as the autoplayer does) until the stage has an outcome.
    bool PlaysTo(bot::Goal goal) {
        bot::Game0Solver solver;
        bot::BotInput finger;
        // The flag going up is the sign of an outcome; a solver that never answers stops after 600
        // frames and the result is false.
        for (int frame = 0; frame < 600 && !ScenesMgr::Instance()->m_bSceneChanging; ++frame) {
            // The finger's frame opens before the solver acts, and the game advances afterwards,
            // so it meets that step's input.
            finger.BeginFrame();
            solver.Step(goal, finger);
            Frames(1);
        }
        return ScenesMgr::Instance()->m_bSceneChanging;
    }
};

TEST_F(Game0SolverTest, TheBoardsPicturesGiveTheCount) {
    for (uint32_t seed = 1; seed < 12; ++seed) {
        Game0_Control& game = Play(seed);
        EXPECT_EQ(bot::Game0Solver::CountTargetFruit(), game.m_nFruitCount) << "seed " << seed;
        EXPECT_EQ(bot::Game0Solver::AnswerButton(game.m_nFruitCount, false), nullptr)
            << "no answer is live while the tent is up";
    }
}

TEST_F(Game0SolverTest, ItWinsAndLosesOnRequest) {
    // Seeds 20, 22 and 24 ask for a win; 21, 23 and 25 for a loss.
    for (uint32_t seed = 20; seed < 26; ++seed) {
        const bot::Goal goal = seed % 2 == 0 ? bot::Goal::Win : bot::Goal::Lose;
        Game0_Control& game = Play(seed);
        ASSERT_TRUE(PlaysTo(goal)) << "seed " << seed;
        EXPECT_EQ(DataMgr::Instance()->m_bDie, goal == bot::Goal::Lose) << "seed " << seed;
        // The timer belongs to the stage's scene, so it is read before the wait below lets that
        // scene go.
        EXPECT_GT(game.m_tTimer->TimeLeft(), 0) << "answered, not timed out";
        Seconds(1.5f);  // the change to the game-over scene completes before the next stage
        // Were the flag still up, the next PlaysTo would skip its loop and return true without a
        // single solver step.
        ASSERT_FALSE(ScenesMgr::Instance()->m_bSceneChanging);
    }
}

TEST_F(Game0SolverTest, ItAnswersInsideTheStageOnTheHardestSetting) {
    DataMgr::Instance()->m_bDifficulty = true;
    Game0_Control& game = Play(31);
    ASSERT_TRUE(PlaysTo(bot::Goal::Win));
    EXPECT_FALSE(DataMgr::Instance()->m_bDie);
    EXPECT_GT(game.m_tTimer->TimeLeft(), 0);
}

}  // namespace
