// The autoplayer's Game12 solver collects every star in every band and on hard by holding a
// finger on one half of the screen at a time, and runs off the seesaw when told to lose.
#include "minigames/game12/Game12Scene.h"
#include "support/SolverPlay.h"

namespace {

class Game12SolverTest : public testsupport::SolverStageTest {
protected:
    Game12SolverTest() : SolverStageTest("Game12", BuildGame12Scene) {}
};

TEST_F(Game12SolverTest, WinsOnNormalAndHardAndLosesOnRequest) {
    ExpectWinsAndLoses({{1, false}, {15, false}, {25, false}, {35, false}, {1, true}});
}

}  // namespace
