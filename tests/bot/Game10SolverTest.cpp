// The autoplayer's Game10 solver keeps the figure standing until the bar runs out in every
// band and on hard, and steers it into a fall zone when told to lose.
#include "minigames/game10/Game10Scene.h"
#include "support/SolverPlay.h"

namespace {

class Game10SolverTest : public testsupport::SolverStageTest {
protected:
    Game10SolverTest() : SolverStageTest("Game10", BuildGame10Scene) {}
};

TEST_F(Game10SolverTest, WinsOnNormalAndHardAndLosesOnRequest) {
    ExpectWinsAndLoses({{1, false}, {15, false}, {25, false}, {35, false}, {1, true}});
}

}  // namespace
