#pragma once
// Plays one mini-game stage with a bot solver, the way the autoplayer does: each frame the
// finger is told a frame has begun and, while no fade covers the scene, the solver acts.
#include <functional>
#include <initializer_list>
#include <string>

#include "bot/BotInput.h"
#include "bot/Solver.h"
#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "support/GameTest.h"

namespace testsupport {

struct StageOutcome {
    bool decided = false;  // ScenesMgr.GameOver was called
    bool lost = false;     // DataMgr.m_bDie after it
    float seconds = 0;     // game time from the load to the report
    bool fingerUp = true;  // the solver's finger is lifted at the report (the next scene needs it)
};

// Lets the previous stage's scene change end, sets the stage and difficulty, loads the scene
// and runs frames of 1/60 s until the stage reports its outcome or `limitSeconds` pass. The
// long-lived services must be running and the scene registered.
StageOutcome PlayStage(eng::Engine& engine, const std::string& scene, int stage, bool hard, bot::Solver& solver,
                       bot::Goal goal, float limitSeconds = 30);

struct StageCase {
    int stage;
    bool hard;
};

// One mini-game's scene, a plain "GameOver" after it and the long-lived services: what every
// solver test plays on. The solver is the autoplayer's own, from its table.
class SolverStageTest : public GameTest {
protected:
    SolverStageTest(std::string scene, eng::SceneBuilder build) : scene_(std::move(scene)), build_(std::move(build)) {}
    void SetUp() override;

    StageOutcome Play(int stage, bool hard, bot::Goal goal, float limitSeconds = 30);
    // Each stage played to win and to lose: decided as asked, the finger lifted at the end.
    // `check` adds the mini-game's own expectations of each outcome.
    void ExpectWinsAndLoses(std::initializer_list<StageCase> cases,
                            const std::function<void(const StageOutcome&, bot::Goal)>& check = {});

private:
    std::string scene_;
    eng::SceneBuilder build_;
};

}  // namespace testsupport
