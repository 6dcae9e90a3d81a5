/*
 * Runs a stage frame by frame with a solver until a scene change begins, which is read as the
 * stage's outcome. The fixture registers the scenes, starts the services and plays each case
 * towards both goals.
 */
#include "support/SolverPlay.h"

#include <gtest/gtest.h>

#include "bot/SceneReading.h"
#include "bot/SolverTable.h"
#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "engine/scene/SceneManager.h"

namespace testsupport {
namespace {

constexpr float kFrame = 1.0f / 60;

void FinishSceneChange(eng::Engine& engine) {
    constexpr int kMostFrames = 600;
    // Waits at most 600 frames, 10 s of game time, then returns even if the change is still going
    // on.
    for (int i = 0; i < kMostFrames && ScenesMgr::Instance()->m_bSceneChanging; ++i) engine.Frame(kFrame);
}

}  // namespace

StageOutcome PlayStage(eng::Engine& engine, const std::string& scene, int stage, bool hard, bot::Solver& solver,
                       bot::Goal goal, float limitSeconds) {
    // A change left over from the previous stage would otherwise be taken for this stage's outcome
    // at 0 s.
    FinishSceneChange(engine);
    // Stage and difficulty are set before the load, so the scene finds them when it is built.
    DataMgr::Instance()->m_nStage = stage;
    DataMgr::Instance()->m_bDifficulty = hard;
    eng::SceneManager::LoadScene(scene);
    bot::BotInput finger;
    StageOutcome out;
    for (; out.seconds < limitSeconds; out.seconds += kFrame) {
        if (ScenesMgr::Instance()->m_bSceneChanging) {
            out.decided = true;
            out.lost = DataMgr::Instance()->m_bDie;
            out.fingerUp = !finger.down();
            return out;
        }
        // Told of every frame, even while a fade keeps the solver from acting.
        finger.BeginFrame();
        if (bot::SceneRevealed()) solver.Step(goal, finger);
        engine.Frame(kFrame);
    }
    // Time ran out: decided is still false, and lost and fingerUp hold their defaults.
    return out;
}

void SolverStageTest::SetUp() {
    engine().scenes().Register(scene_, build_);
    RegisterPlainScene("GameOver");
    StartServices();
}

StageOutcome SolverStageTest::Play(int stage, bool hard, bot::Goal goal, float limitSeconds) {
    // A new solver for each play, so no state passes from one stage to the next.
    const auto solver = bot::MakeSolver(scene_);
    if (solver == nullptr) {
        ADD_FAILURE() << scene_ << " has no solver in the table";
        return {};
    }
    return PlayStage(engine(), scene_, stage, hard, *solver, goal, limitSeconds);
}

void SolverStageTest::ExpectWinsAndLoses(std::initializer_list<StageCase> cases,
                                         const std::function<void(const StageOutcome&, bot::Goal)>& check) {
    for (const StageCase& c : cases) {
        for (bot::Goal goal : {bot::Goal::Win, bot::Goal::Lose}) {
            SCOPED_TRACE(scene_ + " stage " + std::to_string(c.stage) + (c.hard ? " hard" : "") +
                         (goal == bot::Goal::Win ? " to win" : " to lose"));
            const StageOutcome out = Play(c.stage, c.hard, goal);
            EXPECT_TRUE(out.fingerUp);
            // Ends the whole run of cases, as an undecided stage has no result to compare.
            ASSERT_TRUE(out.decided);
            EXPECT_EQ(out.lost, goal == bot::Goal::Lose);
            if (check) check(out, goal);
        }
    }
}

}  // namespace testsupport
