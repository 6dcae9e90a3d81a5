// The power-bar solver taps only and gets the outcome it is asked for, in every band and on
// hard, on the design screen and on the narrowest one; a win climbs all four jumps inside
// the 15-second bar.
#include "engine/render/Screen.h"
#include "minigames/game11/Game11Scene.h"
#include "support/SolverPlay.h"

namespace {

class Game11SolverTest : public testsupport::SolverStageTest {
protected:
    Game11SolverTest() : SolverStageTest("Game11", BuildGame11Scene) {}
    void TearDown() override { eng::Screen::SetSize(eng::Screen::kDesignWidth, eng::Screen::kDesignHeight); }
};

TEST_F(Game11SolverTest, ClimbsOnNormalAndHardAndFallsOnRequest) {
    for (const int height : {1920, 2340}) {
        SCOPED_TRACE(testing::Message() << height << " px tall");
        eng::Screen::SetSize(1080, height);
        ExpectWinsAndLoses({{1, false}, {15, false}, {25, false}, {35, false}, {1, true}},
                           [](const testsupport::StageOutcome& out, bot::Goal) { EXPECT_LT(out.seconds, 15.0f); });
    }
}

}  // namespace
