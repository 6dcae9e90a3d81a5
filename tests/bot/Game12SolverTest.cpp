// The autoplayer's Game12 solver collects every star on normal and hard by holding a finger
// on one half of the screen at a time, and runs off the seesaw when told to lose.
#include "bot/Game12Solver.h"
#include "minigames/game12/Game12Scene.h"
#include "support/GameTest.h"
#include "support/SolverPlay.h"

namespace {

class Game12SolverTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game12", BuildGame12Scene);
        RegisterPlainScene("GameOver");
        StartServices();
    }
};

TEST_F(Game12SolverTest, WinsOnNormalAndHardAndLosesOnRequest) {
    for (const auto& [stage, hard] : {std::pair{1, false}, {15, false}, {25, false}, {35, false}, {1, true}}) {
        for (bot::Goal goal : {bot::Goal::Win, bot::Goal::Lose}) {
            bot::Game12Solver solver;
            const auto out = testsupport::PlayStage(engine(), "Game12", stage, hard, solver, goal);
            EXPECT_TRUE(out.fingerUp) << "stage " << stage;
            EXPECT_TRUE(out.decided) << "stage " << stage;
            EXPECT_EQ(out.lost, goal == bot::Goal::Lose) << "stage " << stage << (hard ? " hard" : "");
        }
    }
}

}  // namespace
