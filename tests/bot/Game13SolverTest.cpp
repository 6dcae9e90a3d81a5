// The autoplayer's Game13 solver keys in the code in every band and on hard, and loses when
// told to.
#include "minigames/game13/Game13Scene.h"
#include "support/SolverPlay.h"

namespace {

class Game13SolverTest : public testsupport::SolverStageTest {
protected:
    Game13SolverTest() : SolverStageTest("Game13", BuildGame13Scene) {}
};

TEST_F(Game13SolverTest, WinsOnNormalAndHardAndLosesOnRequest) {
    ExpectWinsAndLoses({{1, false}, {15, false}, {25, false}, {35, false}, {1, true}});
}

}  // namespace
