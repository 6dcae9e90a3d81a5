#pragma once
// Plays one mini-game stage with a bot solver, the way the autoplayer does: each frame the
// finger is told a frame has begun and, while no fade covers the scene, the solver acts.
#include <string>

#include "bot/BotInput.h"
#include "bot/Solver.h"
#include "engine/Engine.h"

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

}  // namespace testsupport
