// The autoplayer's Game4 solver drops every bunch in time on normal and hard, and loses when
// told to.
#include "bot/Game4Solver.h"
#include "minigames/game04/Game4Scene.h"
#include "support/GameTest.h"
#include "support/SolverPlay.h"

namespace {

class Game4SolverTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game4", BuildGame4Scene);
        RegisterPlainScene("GameOver");
        StartServices();
    }
};

TEST_F(Game4SolverTest, WinsOnNormalAndHardAndLosesOnRequest) {
    for (const auto& [stage, hard] : {std::pair{1, false}, {15, false}, {25, false}, {1, true}}) {
        for (bot::Goal goal : {bot::Goal::Win, bot::Goal::Lose}) {
            bot::Game4Solver solver;
            const auto out = testsupport::PlayStage(engine(), "Game4", stage, hard, solver, goal);
            EXPECT_TRUE(out.fingerUp) << "stage " << stage;
            EXPECT_TRUE(out.decided) << "stage " << stage;
            EXPECT_EQ(out.lost, goal == bot::Goal::Lose) << "stage " << stage << (hard ? " hard" : "");
        }
    }
}

}  // namespace
