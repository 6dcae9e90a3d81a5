// Switch lanes to dodge the cars (Game8): the cost of a frame of play on the hardest setting,
// update only (headless), with the heap allocations its frames make; and the scene load.
#include "StageBench.h"
#include "bot/Game8Solver.h"
#include "core/run/DataMgr.h"
#include "kit/SceneKit.h"
#include "minigames/game08/Game8Scene.h"

using namespace eng;

namespace {

constexpr float kFrame = 1.0f / 60;
// From the second frame to half a second before the bar runs out, so neither the set-up nor
// the clear and its scene change fall inside the timing.
constexpr int kPlayFrames = 560;

// On hard, the fastest waves.
struct Game : framebench::StageEngine {
    Game() : StageEngine("Game8", BuildGame8Scene) {
        engine.scenes().Register("GameOver", [] { scenekit::CreateFade(scenekit::CreateCanvas()); });
        DataMgr::Instance()->m_bDifficulty = true;
    }
    void Start() {
        SceneManager::LoadScene("Game8");
        engine.Frame(kFrame);
    }
};

void BM_Game8SceneLoadAndFirstFrame(benchmark::State& state) {
    Game game;
    for (auto _ : state) game.Start();
}
BENCHMARK(BM_Game8SceneLoadAndFirstFrame)->Unit(benchmark::kMicrosecond);

// Play as the autoplayer plays it: a wave every 0.65 s, eight cars on the road, the road
// scrolling, horns, and the finger changing lanes. The solver's reading is inside the timing.
void BM_Game8DodgingFrame(benchmark::State& state) {
    Game game;
    bot::Game8Solver solver;
    game.Start();
    framebench::RunSolverFrames(state, game.engine, solver, kPlayFrames, [&] { game.Start(); });
}
BENCHMARK(BM_Game8DodgingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
