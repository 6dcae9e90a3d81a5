// The autoplayer's Game6 solver wipes the window clean inside the shortest bar, on normal
// and hard, at the design size and in a smaller window, and loses when told to.
#include "bot/Game6Solver.h"
#include "engine/Screen.h"
#include "minigames/game06/Game6Scene.h"
#include "support/GameTest.h"
#include "support/SolverPlay.h"

namespace {

class Game6SolverTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game6", BuildGame6Scene);
        RegisterPlainScene("GameOver");
        StartServices();
    }
    void TearDown() override { eng::Screen::SetSize(eng::Screen::kDesignWidth, eng::Screen::kDesignHeight); }
    testsupport::StageOutcome Play(int stage, bool hard, bot::Goal goal) {
        bot::Game6Solver solver;
        return testsupport::PlayStage(engine(), "Game6", stage, hard, solver, goal);
    }
};

TEST_F(Game6SolverTest, WinsOnNormalAndHardAndLosesOnRequest) {
    for (const auto& [stage, hard] : {std::pair{1, false}, {35, false}, {1, true}}) {
        for (bot::Goal goal : {bot::Goal::Win, bot::Goal::Lose}) {
            const auto out = Play(stage, hard, goal);
            EXPECT_TRUE(out.fingerUp) << "stage " << stage;
            EXPECT_TRUE(out.decided) << "stage " << stage;
            EXPECT_EQ(out.lost, goal == bot::Goal::Lose) << "stage " << stage << (hard ? " hard" : "");
        }
    }
}

// A quarter of the design size: the pane is a quarter as many pixels, the brush as many texels.
TEST_F(Game6SolverTest, WinsInASmallWindow) {
    eng::Screen::SetSize(540, 960);
    const auto out = Play(1, true, bot::Goal::Win);
    EXPECT_TRUE(out.decided);
    EXPECT_FALSE(out.lost);
}

}  // namespace
