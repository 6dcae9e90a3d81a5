// The autoplayer's Game4 solver drops every bunch in time on normal and hard, and loses when
// told to.
#include "minigames/game04/Game4Scene.h"
#include "support/SolverPlay.h"

namespace {

class Game4SolverTest : public testsupport::SolverStageTest {
protected:
    Game4SolverTest() : SolverStageTest("Game4", BuildGame4Scene) {}
};

TEST_F(Game4SolverTest, WinsOnNormalAndHardAndLosesOnRequest) {
    ExpectWinsAndLoses({{1, false}, {15, false}, {25, false}, {1, true}});
}

}  // namespace
