// The autoplayer's Game5 solver fills the basket on normal and hard with taps alone, and
// loses on request, in both cases before the time is up.
#include "minigames/game05/Game5Scene.h"
#include "minigames/game05/Game5_GameMgr.h"
#include "support/SolverPlay.h"

namespace {

class Game5SolverTest : public testsupport::SolverStageTest {
protected:
    Game5SolverTest() : SolverStageTest("Game5", BuildGame5Scene) {}
};

TEST_F(Game5SolverTest, WinsOnNormalAndHardAndLosesOnRequestBeforeTheTimeIsUp) {
    ExpectWinsAndLoses({{1, false}, {20, false}, {30, false}, {1, true}}, [](const auto& out, bot::Goal) {
        EXPECT_LT(out.seconds, Game5_GameMgr::kStageSeconds) << "by play, not by the timer";
    });
}

}  // namespace
