// The autoplayer's Game13 solver keys in the code in every band and on hard, and loses when
// told to.
#include "bot/Game13Solver.h"
#include "minigames/game13/Game13Scene.h"
#include "support/GameTest.h"
#include "support/SolverPlay.h"

namespace {

class Game13SolverTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game13", BuildGame13Scene);
        RegisterPlainScene("GameOver");
        StartServices();
    }
};

TEST_F(Game13SolverTest, WinsOnNormalAndHardAndLosesOnRequest) {
    for (const auto& [stage, hard] : {std::pair{1, false}, {15, false}, {25, false}, {35, false}, {1, true}}) {
        for (bot::Goal goal : {bot::Goal::Win, bot::Goal::Lose}) {
            bot::Game13Solver solver;
            const auto out = testsupport::PlayStage(engine(), "Game13", stage, hard, solver, goal);
            EXPECT_TRUE(out.fingerUp) << "stage " << stage;
            EXPECT_TRUE(out.decided) << "stage " << stage;
            EXPECT_EQ(out.lost, goal == bot::Goal::Lose) << "stage " << stage << (hard ? " hard" : "");
        }
    }
}

}  // namespace
