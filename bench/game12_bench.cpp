// Collect the stars on the seesaw (Game12): the cost of a frame of play, update only
// (headless) with the seesaw's physics, the heap allocations a steady frame makes, and the
// cost of loading the scene.
#include "StageBench.h"
#include "bot/Game12Solver.h"
#include "core/run/DataMgr.h"
#include "minigames/game12/Game12Scene.h"

using namespace eng;

namespace {

// Timed from the first star's fade to before the fourth star can be collected, so no
// outcome (and no scene change) falls inside the timing.
constexpr float kWarmUpSeconds = 0.5f;
constexpr int kPlayFrames = 180;

// The stage on hard: four stars, the most running.
struct Game : framebench::StageEngine {
    Game() : StageEngine("Game12", BuildGame12Scene) { DataMgr::Instance()->m_bDifficulty = true; }
};

// Play as the autoplayer plays it: runs to each star with the seesaw tipping under the
// character. A collection (the burst, the counter's text, the next star's routine) makes the
// frames that allocate; the running frames between them must not.
void BM_Game12PlayFrame(benchmark::State& state) {
    Game game;
    bot::Game12Solver solver;
    auto reload = [&] {
        SceneManager::LoadScene("Game12");
        solver = bot::Game12Solver{};
        game.engine.RunSeconds(kWarmUpSeconds);
    };
    reload();
    framebench::RunSolverFrames(state, game.engine, solver, kPlayFrames, reload);
}
BENCHMARK(BM_Game12PlayFrame)->Unit(benchmark::kMicrosecond);

void BM_Game12SceneLoad(benchmark::State& state) {
    Game game;
    for (auto _ : state) SceneManager::LoadScene("Game12");
}
BENCHMARK(BM_Game12SceneLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
