// The stacking solver taps only and gets the outcome it is asked for: on normal and on hard,
// on the design screen and on the narrowest one, where the monsters arrive soonest.
#include "bot/Game3Solver.h"
#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "engine/Random.h"
#include "engine/render/Screen.h"
#include "minigames/game03/Game3Scene.h"
#include "minigames/game03/Game3_GameMgr.h"
#include "support/GameTest.h"

using namespace eng;

namespace {

class Game3SolverTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        engine().scenes().Register("Game3", BuildGame3Scene);
        RegisterPlainScene("GameOver");
        StartServices();
    }
    void TearDown() override { Screen::SetSize(Screen::kDesignWidth, Screen::kDesignHeight); }

    // Plays one stage with the solver stepped every frame, as the autoplayer does; the
    // monsters sent after the first when the stage was decided.
    int Play(uint32_t seed, int stage, bool hard, bot::Goal goal) {
        DataMgr::Instance()->m_nStage = stage;
        DataMgr::Instance()->m_bDifficulty = hard;
        Random::InitState(seed);
        SceneManager::LoadScene("Game3");
        const Game3_GameMgr* game = FindObjectOfType<Game3_GameMgr>();
        bot::Game3Solver solver;
        bot::BotInput finger;
        int sent = 0;
        for (int frame = 0; frame < 14 * 60 && !ScenesMgr::Instance()->m_bSceneChanging; ++frame) {
            sent = game->m_nCount;
            finger.BeginFrame();
            solver.Step(goal, finger);
            Frames(1);
        }
        return sent;
    }
};

TEST_F(Game3SolverTest, ItStacksUntilTheTimeRunsOutOnNormalAndHardAndLosesOnRequest) {
    struct Size {
        int width, height;
    };
    for (const Size screen : {Size{1080, 1920}, Size{1080, 2340}}) {
        Screen::SetSize(screen.width, screen.height);
        for (uint32_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(testing::Message() << screen.height << " px tall, seed " << seed);
            for (const bool hard : {false, true}) {
                const int sent = Play(seed, hard ? 1 : 15, hard, bot::Goal::Win);
                ASSERT_TRUE(ScenesMgr::Instance()->m_bSceneChanging);
                EXPECT_FALSE(DataMgr::Instance()->m_bDie) << (hard ? "hard" : "normal");
                EXPECT_GE(sent, 5);
                Seconds(1.5f);
            }
            EXPECT_EQ(Play(seed, 1, false, bot::Goal::Lose), 0);
            ASSERT_TRUE(ScenesMgr::Instance()->m_bSceneChanging);
            EXPECT_TRUE(DataMgr::Instance()->m_bDie);
            Seconds(1.5f);
        }
    }
}

}  // namespace
