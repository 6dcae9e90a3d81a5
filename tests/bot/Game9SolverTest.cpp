// The autoplayer's Game9 solver sorts every column in time on normal and hard, and loses when
// told to.
#include "bot/Game9Solver.h"
#include "minigames/game09/Game9Scene.h"
#include "support/GameTest.h"
#include "support/SolverPlay.h"

namespace {

class Game9SolverTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game9", BuildGame9Scene);
        RegisterPlainScene("GameOver");
        StartServices();
    }
};

TEST_F(Game9SolverTest, WinsOnNormalAndHardAndLosesOnRequest) {
    for (const auto& [stage, hard] : {std::pair{1, false}, {15, false}, {25, false}, {35, false}, {1, true}}) {
        for (bot::Goal goal : {bot::Goal::Win, bot::Goal::Lose}) {
            bot::Game9Solver solver;
            const auto out = testsupport::PlayStage(engine(), "Game9", stage, hard, solver, goal);
            EXPECT_TRUE(out.fingerUp) << "stage " << stage;
            EXPECT_TRUE(out.decided) << "stage " << stage;
            EXPECT_EQ(out.lost, goal == bot::Goal::Lose) << "stage " << stage << (hard ? " hard" : "");
        }
    }
}

}  // namespace
