// The autoplayer's Game14 solver climbs every column on normal and hard, and falls when told
// to lose.
#include "bot/Game14Solver.h"
#include "minigames/game14/Game14Scene.h"
#include "support/GameTest.h"
#include "support/SolverPlay.h"

namespace {

class Game14SolverTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game14", BuildGame14Scene);
        RegisterPlainScene("GameOver");
        StartServices();
    }
};

TEST_F(Game14SolverTest, WinsOnNormalAndHardAndLosesOnRequest) {
    for (const auto& [stage, hard] : {std::pair{1, false}, {15, false}, {25, false}, {35, false}, {1, true}}) {
        for (bot::Goal goal : {bot::Goal::Win, bot::Goal::Lose}) {
            bot::Game14Solver solver;
            const auto out = testsupport::PlayStage(engine(), "Game14", stage, hard, solver, goal);
            EXPECT_TRUE(out.fingerUp) << "stage " << stage;
            EXPECT_TRUE(out.decided) << "stage " << stage;
            EXPECT_EQ(out.lost, goal == bot::Goal::Lose) << "stage " << stage << (hard ? " hard" : "");
        }
    }
}

}  // namespace
