// The power-bar solver taps only and gets the outcome it is asked for, in every band and on
// hard, on the design screen and on the narrowest one.
#include "bot/Game11Solver.h"
#include "engine/Screen.h"
#include "minigames/game11/Game11Scene.h"
#include "support/GameTest.h"
#include "support/SolverPlay.h"

namespace {

class Game11SolverTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game11", BuildGame11Scene);
        RegisterPlainScene("GameOver");
        StartServices();
    }
    void TearDown() override { eng::Screen::SetSize(eng::Screen::kDesignWidth, eng::Screen::kDesignHeight); }
};

TEST_F(Game11SolverTest, ClimbsOnNormalAndHardAndFallsOnRequest) {
    for (const int height : {1920, 2340}) {
        eng::Screen::SetSize(1080, height);
        for (const auto& [stage, hard] : {std::pair{1, false}, {15, false}, {25, false}, {35, false}, {1, true}}) {
            SCOPED_TRACE(testing::Message() << height << " px tall, stage " << stage << (hard ? " hard" : ""));
            for (bot::Goal goal : {bot::Goal::Win, bot::Goal::Lose}) {
                bot::Game11Solver solver;
                const auto out = testsupport::PlayStage(engine(), "Game11", stage, hard, solver, goal);
                EXPECT_TRUE(out.decided);
                EXPECT_TRUE(out.fingerUp);
                EXPECT_EQ(out.lost, goal == bot::Goal::Lose);
                EXPECT_LT(out.seconds, 15.0f);
            }
        }
    }
}

}  // namespace
