// The autoplayer's Game7 solver taps every pest in time on normal (the spike at stage 10
// included) and hard, and loses when told to.
#include "bot/Game7Solver.h"
#include "minigames/game07/Game7Scene.h"
#include "support/GameTest.h"
#include "support/SolverPlay.h"

namespace {

class Game7SolverTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game7", BuildGame7Scene);
        RegisterPlainScene("GameOver");
        StartServices();
    }
};

TEST_F(Game7SolverTest, WinsOnNormalAndHardAndLosesOnRequest) {
    for (const auto& [stage, hard] : {std::pair{1, false}, {10, false}, {15, false}, {25, false}, {1, true}}) {
        for (bot::Goal goal : {bot::Goal::Win, bot::Goal::Lose}) {
            bot::Game7Solver solver;
            const auto out = testsupport::PlayStage(engine(), "Game7", stage, hard, solver, goal);
            EXPECT_TRUE(out.fingerUp) << "stage " << stage;
            EXPECT_TRUE(out.decided) << "stage " << stage;
            EXPECT_EQ(out.lost, goal == bot::Goal::Lose) << "stage " << stage << (hard ? " hard" : "");
        }
    }
}

}  // namespace
