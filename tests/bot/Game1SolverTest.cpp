// The autoplayer's Game1 solver steers with taps round the stones to every star on normal
// and hard, and runs into a stone when told to lose; its finger is up when the stage ends.
#include "bot/Game1Solver.h"
#include "minigames/game01/Game1Scene.h"
#include "minigames/game01/Game1_Touch_Move.h"
#include "support/GameTest.h"
#include "support/SolverPlay.h"

namespace {

class Game1SolverTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game1", BuildGame1Scene);
        RegisterPlainScene("GameOver");
        StartServices();
    }
};

TEST_F(Game1SolverTest, WinsOnNormalAndHardAndLosesToAStoneOnRequest) {
    for (const auto& [stage, hard] : {std::pair{1, false}, {20, false}, {30, false}, {1, true}}) {
        for (bot::Goal goal : {bot::Goal::Win, bot::Goal::Lose}) {
            bot::Game1Solver solver;
            const auto out = testsupport::PlayStage(engine(), "Game1", stage, hard, solver, goal);
            EXPECT_TRUE(out.fingerUp) << "stage " << stage;
            ASSERT_TRUE(out.decided) << "stage " << stage;
            EXPECT_EQ(out.lost, goal == bot::Goal::Lose) << "stage " << stage << (hard ? " hard" : "");
            if (goal == bot::Goal::Lose) {
                EXPECT_FALSE(eng::FindObjectOfType<Game1_Touch_Move>()->enabled()) << "hit, not timed out";
            }
        }
    }
}

}  // namespace
