// The autoplayer's Game6 solver wipes the window clean inside the shortest bar, on normal
// and hard, at the design size and in a smaller window, and loses when told to.
#include "engine/render/Screen.h"
#include "minigames/game06/Game6Scene.h"
#include "support/SolverPlay.h"

namespace {

class Game6SolverTest : public testsupport::SolverStageTest {
protected:
    Game6SolverTest() : SolverStageTest("Game6", BuildGame6Scene) {}
    void TearDown() override { eng::Screen::SetSize(eng::Screen::kDesignWidth, eng::Screen::kDesignHeight); }
};

TEST_F(Game6SolverTest, WinsOnNormalAndHardAndLosesOnRequest) {
    ExpectWinsAndLoses({{1, false}, {35, false}, {1, true}});
}

// A quarter of the design size: the pane is a quarter as many pixels, the brush as many texels.
TEST_F(Game6SolverTest, WinsInASmallWindow) {
    eng::Screen::SetSize(540, 960);
    const auto out = Play(1, true, bot::Goal::Win);
    EXPECT_TRUE(out.decided);
    EXPECT_FALSE(out.lost);
}

}  // namespace
