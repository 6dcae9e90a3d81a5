// Climb the steps (Game14): the cost of a frame of play, update only (headless), with the heap
// allocations a steady frame makes, and the cost of loading the scene.
#include "StageBench.h"
#include "bot/Game14Solver.h"
#include "core/run/DataMgr.h"
#include "minigames/game14/Game14Scene.h"

namespace {

// The hardest column (17 steps) takes the solver about five seconds; the timed frames of a
// stage stop before the top, so no outcome (and no scene change) falls inside the timing.
constexpr int kPlayFrames = 240;
// The controller sets up on the first frame and builds the column on the second.
constexpr int kSetUpFrames = 2;

struct Game : framebench::StageEngine {
    Game() : StageEngine("Game14", BuildGame14Scene) { DataMgr::Instance()->m_bDifficulty = true; }
    void Load() {
        eng::SceneManager::LoadScene("Game14");
        engine.RunFrames(kSetUpFrames);
    }
};

// Play as the autoplayer plays it: taps, jumps, the camera climbing, steps left behind.
void BM_Game14ClimbFrame(benchmark::State& state) {
    Game game;
    bot::Game14Solver solver;
    game.Load();
    framebench::RunSolverFrames(state, game.engine, solver, kPlayFrames, [&] { game.Load(); });
}
BENCHMARK(BM_Game14ClimbFrame)->Unit(benchmark::kMicrosecond);

void BM_Game14SceneLoad(benchmark::State& state) {
    Game game;
    for (auto _ : state) game.Load();
}
BENCHMARK(BM_Game14SceneLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
