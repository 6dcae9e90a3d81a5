// The autoplayer's Game8 solver lasts out the bar on every band and on hard by changing lanes,
// and loses when told to by running into a car.
#include "minigames/game08/Game8Scene.h"
#include "support/SolverPlay.h"

namespace {

class Game8SolverTest : public testsupport::SolverStageTest {
protected:
    Game8SolverTest() : SolverStageTest("Game8", BuildGame8Scene) {}
};

TEST_F(Game8SolverTest, WinsOnNormalAndHardAndLosesOnRequest) {
    // Hard three times over: its waves come fastest, so the lane choices are the tightest.
    ExpectWinsAndLoses({{1, false}, {15, false}, {25, false}, {35, false}, {1, true}, {2, true}, {3, true}});
}

}  // namespace
