// The autoplayer's Game2 solver wins every band on normal and hard, and loses when told to.
#include "bot/Game2Solver.h"
#include "engine/Random.h"
#include "minigames/game02/Game2Scene.h"
#include "support/GameTest.h"
#include "support/SolverPlay.h"

namespace {

class Game2SolverTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game2", BuildGame2Scene);
        RegisterPlainScene("GameOver");
        StartServices();
    }
};

TEST_F(Game2SolverTest, WinsEveryBandAndLosesOnRequest) {
    const struct {
        int stage;
        bool hard;
    } stages[] = {{1, false}, {9, false}, {14, false}, {29, false}, {45, false}, {1, true}, {33, true}};
    uint32_t seed = 1;
    for (const auto& s : stages) {
        for (bot::Goal goal : {bot::Goal::Win, bot::Goal::Lose}) {
            eng::Random::InitState(++seed);
            bot::Game2Solver solver;
            const auto out = testsupport::PlayStage(engine(), "Game2", s.stage, s.hard, solver, goal);
            EXPECT_TRUE(out.fingerUp) << "stage " << s.stage;
            EXPECT_TRUE(out.decided) << "stage " << s.stage;
            EXPECT_EQ(out.lost, goal == bot::Goal::Lose) << "stage " << s.stage << (s.hard ? " hard" : "");
        }
    }
}

}  // namespace
