#pragma once
// What a stage benchmark played by the autoplayer's solver needs: an engine with the game's
// long-lived services (quiet, at the design screen size, with a plain "GameOver" scene) and
// the timed loop of solver step and frame. Include it, instead of FrameBench.h, in the one
// source file of a benchmark program.
#include <string>

#include "FrameBench.h"
#include "bot/BotInput.h"
#include "bot/Solver.h"
#include "core/SceneKit.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "platform/Storage.h"
#include "services/LongLivedServices.h"

namespace framebench {

class StageEngine {
public:
    StageEngine(const std::string& scene, eng::SceneBuilder build) {
        eng::Log::SetPrintLevel(eng::LogLevel::Error);
        platform::Storage::UseFolder(BenchFolder());
        eng::Screen::SetSize(eng::Screen::kDesignWidth, eng::Screen::kDesignHeight);
        engine_.scenes().Register("Boot", [] { CreateLongLivedServices(); });
        engine_.scenes().Register("GameOver", [] { scenekit::CreateFade(scenekit::CreateCanvas()); });
        engine_.scenes().Register(scene, std::move(build));
        eng::SceneManager::LoadScene("Boot");
    }
    eng::Engine& engine() { return engine_; }

private:
    eng::Engine engine_;
};

// Times `framesPerStage` frames of each stage, the solver stepping before every frame and
// trying to win; `reload` (untimed) starts the next stage.
template <typename Reload>
void RunSolverFrames(benchmark::State& state, eng::Engine& engine, bot::Solver& solver, int framesPerStage,
                     Reload reload) {
    constexpr float kFrame = 1.0f / 60;
    bot::BotInput finger;
    reload();
    int frames = 0;
    RunFrames(state, [&] {
        finger.BeginFrame();
        solver.Step(bot::Goal::Win, finger);
        engine.Frame(kFrame);
        return ++frames % framesPerStage != 0;
    }, reload);
}

}  // namespace framebench
