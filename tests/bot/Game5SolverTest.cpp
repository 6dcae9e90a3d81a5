// The autoplayer's Game5 solver fills the basket on normal and hard with taps alone, and
// loses on request, in both cases before the time is up.
#include "bot/Game5Solver.h"
#include "minigames/game05/Game5Scene.h"
#include "minigames/game05/Game5_GameMgr.h"
#include "support/GameTest.h"
#include "support/SolverPlay.h"

namespace {

class Game5SolverTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game5", BuildGame5Scene);
        RegisterPlainScene("GameOver");
        StartServices();
    }
};

TEST_F(Game5SolverTest, WinsOnNormalAndHardAndLosesOnRequestBeforeTheTimeIsUp) {
    for (const auto& [stage, hard] : {std::pair{1, false}, {20, false}, {30, false}, {1, true}}) {
        for (bot::Goal goal : {bot::Goal::Win, bot::Goal::Lose}) {
            bot::Game5Solver solver;
            const auto out = testsupport::PlayStage(engine(), "Game5", stage, hard, solver, goal);
            ASSERT_TRUE(out.decided) << "stage " << stage;
            EXPECT_EQ(out.lost, goal == bot::Goal::Lose) << "stage " << stage << (hard ? " hard" : "");
            EXPECT_LT(out.seconds, Game5_GameMgr::kStageSeconds) << "by play, not by the timer";
        }
    }
}

}  // namespace
