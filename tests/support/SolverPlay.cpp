#include "support/SolverPlay.h"

#include "bot/SceneReading.h"
#include "core/DataMgr.h"
#include "core/ScenesMgr.h"
#include "engine/SceneManager.h"

namespace testsupport {
namespace {

constexpr float kFrame = 1.0f / 60;

void FinishSceneChange(eng::Engine& engine) {
    constexpr int kMostFrames = 600;
    for (int i = 0; i < kMostFrames && ScenesMgr::Instance()->m_bSceneChanging; ++i) engine.Frame(kFrame);
}

}  // namespace

StageOutcome PlayStage(eng::Engine& engine, const std::string& scene, int stage, bool hard, bot::Solver& solver,
                       bot::Goal goal, float limitSeconds) {
    FinishSceneChange(engine);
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
        finger.BeginFrame();
        if (bot::SceneRevealed()) solver.Step(goal, finger);
        engine.Frame(kFrame);
    }
    return out;
}

}  // namespace testsupport
