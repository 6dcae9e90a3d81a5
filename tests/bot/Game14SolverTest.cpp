// The autoplayer's Game14 solver climbs every column, from the shortest to the hardest, well
// inside the bar, and falls when told to lose.
#include "minigames/game14/Game14Scene.h"
#include "minigames/game14/Game14_Mgr.h"
#include "support/SolverPlay.h"

namespace {

class Game14SolverTest : public testsupport::SolverStageTest {
protected:
    Game14SolverTest() : SolverStageTest("Game14", BuildGame14Scene) {}
};

TEST_F(Game14SolverTest, WinsOnNormalAndHardAndLosesOnRequest) {
    ExpectWinsAndLoses({{1, false}, {15, false}, {25, false}, {35, false}, {1, true}},
                       [](const testsupport::StageOutcome& out, bot::Goal goal) {
                           if (goal == bot::Goal::Win) {
                               EXPECT_LT(out.seconds, Game14_Mgr::kStageSeconds);
                           }
                       });
}

}  // namespace
