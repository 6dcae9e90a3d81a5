// The autoplayer's Game10 solver keeps the figure standing until the bar runs out on normal
// and hard, and steers it into a fall zone when told to lose.
#include "bot/Game10Solver.h"
#include "minigames/game10/Game10Scene.h"
#include "support/GameTest.h"
#include "support/SolverPlay.h"

namespace {

class Game10SolverTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game10", BuildGame10Scene);
        RegisterPlainScene("GameOver");
        StartServices();
    }
};

TEST_F(Game10SolverTest, WinsOnNormalAndHardAndLosesOnRequest) {
    for (const auto& [stage, hard] : {std::pair{1, false}, {15, false}, {25, false}, {35, false}, {1, true}}) {
        for (bot::Goal goal : {bot::Goal::Win, bot::Goal::Lose}) {
            bot::Game10Solver solver;
            const auto out = testsupport::PlayStage(engine(), "Game10", stage, hard, solver, goal);
            EXPECT_TRUE(out.fingerUp) << "stage " << stage;
            EXPECT_TRUE(out.decided) << "stage " << stage;
            EXPECT_EQ(out.lost, goal == bot::Goal::Lose) << "stage " << stage << (hard ? " hard" : "");
        }
    }
}

}  // namespace
