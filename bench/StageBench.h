#pragma once
// The engine a mini-game's frame benchmark plays in: the long-lived services, a quiet log,
// the design screen size, the benchmarks' own data folder and the stage's scene registered.
// Include it instead of FrameBench.h (which it includes, once per program).
#include <string>
#include <utility>

#include "FrameBench.h"
#include "bot/BotInput.h"
#include "bot/Solver.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Screen.h"
#include "platform/Storage.h"
#include "services/LongLivedServices.h"

namespace framebench {

struct StageEngine {
    StageEngine(const std::string& scene, eng::SceneBuilder build) {
        eng::Log::SetPrintLevel(eng::LogLevel::Error);
        platform::Storage::UseFolder(BenchFolder());
        eng::Screen::SetSize(eng::Screen::kDesignWidth, eng::Screen::kDesignHeight);
        engine.scenes().Register("Boot", [] { CreateLongLivedServices(); });
        engine.scenes().Register(scene, std::move(build));
        eng::SceneManager::LoadScene("Boot");
    }
    eng::Engine engine;
};

// Times frames of 1/60 s played by the autoplayer's solver to win, the solver's reading
// included; every `playFrames` frames `reload` restarts the stage outside the timing.
template <typename Reload>
void RunSolverFrames(benchmark::State& state, eng::Engine& engine, bot::Solver& solver, int playFrames, Reload reload) {
    bot::BotInput finger;
    int frames = 0;
    RunFrames(
        state,
        [&] {
            finger.BeginFrame();
            solver.Step(bot::Goal::Win, finger);
            engine.Frame(1.0f / 60);
            return ++frames % playFrames != 0;
        },
        reload);
}

}  // namespace framebench
