// The autoplayer's Game2 solver wins every band on normal and hard, and loses when told to.
#include "engine/Random.h"
#include "minigames/game02/Game2Scene.h"
#include "support/SolverPlay.h"

namespace {

class Game2SolverTest : public testsupport::SolverStageTest {
protected:
    Game2SolverTest() : SolverStageTest("Game2", BuildGame2Scene) {}
};

// Each stage on its own seed, so the parade differs from case to case.
TEST_F(Game2SolverTest, WinsEveryBandAndLosesOnRequest) {
    const testsupport::StageCase stages[] = {{1, false},  {9, false}, {14, false}, {29, false},
                                             {45, false}, {1, true},  {33, true}};
    uint32_t seed = 1;
    for (const auto& s : stages) {
        eng::Random::InitState(++seed);
        ExpectWinsAndLoses({s});
    }
}

}  // namespace
