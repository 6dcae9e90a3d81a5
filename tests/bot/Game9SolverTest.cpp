// The autoplayer's Game9 solver sorts every column in time in every band and on hard, and
// loses when told to.
#include "minigames/game09/Game9Scene.h"
#include "support/SolverPlay.h"

namespace {

class Game9SolverTest : public testsupport::SolverStageTest {
protected:
    Game9SolverTest() : SolverStageTest("Game9", BuildGame9Scene) {}
};

TEST_F(Game9SolverTest, WinsOnNormalAndHardAndLosesOnRequest) {
    ExpectWinsAndLoses({{1, false}, {15, false}, {25, false}, {35, false}, {1, true}});
}

}  // namespace
