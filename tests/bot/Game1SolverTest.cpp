// The autoplayer's Game1 solver steers with taps round the stones to every star on normal
// and hard, and runs into a stone when told to lose; its finger is up when the stage ends.
#include "minigames/game01/Game1Scene.h"
#include "minigames/game01/Game1_Touch_Move.h"
#include "support/SolverPlay.h"

namespace {

class Game1SolverTest : public testsupport::SolverStageTest {
protected:
    Game1SolverTest() : SolverStageTest("Game1", BuildGame1Scene) {}
};

TEST_F(Game1SolverTest, WinsOnNormalAndHardAndLosesToAStoneOnRequest) {
    ExpectWinsAndLoses({{1, false}, {20, false}, {30, false}, {1, true}}, [](const auto&, bot::Goal goal) {
        if (goal == bot::Goal::Lose) {
            EXPECT_FALSE(eng::FindObjectOfType<Game1_Touch_Move>()->enabled()) << "hit, not timed out";
        }
    });
}

}  // namespace
