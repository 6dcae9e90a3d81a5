// The autoplayer's Game7 solver taps every pest in time on normal (the spike at stage 10
// included) and hard, and loses when told to.
#include "minigames/game07/Game7Scene.h"
#include "support/SolverPlay.h"

namespace {

class Game7SolverTest : public testsupport::SolverStageTest {
protected:
    Game7SolverTest() : SolverStageTest("Game7", BuildGame7Scene) {}
};

TEST_F(Game7SolverTest, WinsOnNormalAndHardAndLosesOnRequest) {
    ExpectWinsAndLoses({{1, false}, {10, false}, {15, false}, {25, false}, {35, false}, {1, true}});
}

}  // namespace
