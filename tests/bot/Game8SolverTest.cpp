// The autoplayer's Game8 solver lasts out the bar on normal and hard by changing lanes, and
// loses when told to by running into a car.
#include "bot/Game8Solver.h"
#include "engine/Random.h"
#include "minigames/game08/Game8Scene.h"
#include "support/GameTest.h"
#include "support/SolverPlay.h"

namespace {

class Game8SolverTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game8", BuildGame8Scene);
        RegisterPlainScene("GameOver");
        StartServices();
    }
};

TEST_F(Game8SolverTest, WinsOnNormalAndHardAndLosesOnRequest) {
    for (const auto& [stage, hard] : {std::pair{1, false}, {15, false}, {25, false}, {1, true}}) {
        for (uint32_t seed : {1u, 2u}) {
            for (bot::Goal goal : {bot::Goal::Win, bot::Goal::Lose}) {
                eng::Random::InitState(seed);
                bot::Game8Solver solver;
                const auto out = testsupport::PlayStage(engine(), "Game8", stage, hard, solver, goal);
                EXPECT_TRUE(out.fingerUp) << "stage " << stage;
                ASSERT_TRUE(out.decided) << "stage " << stage;
                EXPECT_EQ(out.lost, goal == bot::Goal::Lose) << "stage " << stage << (hard ? " hard" : "") << " seed "
                                                             << seed;
            }
        }
    }
}

}  // namespace
