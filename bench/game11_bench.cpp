// Jump up the platforms (Game11): the cost of a frame of play, update only (headless), with
// the heap allocations a steady frame makes, and the cost of loading the scene.
#include "StageBench.h"
#include "bot/BotInput.h"
#include "bot/Game11Solver.h"
#include "core/run/DataMgr.h"
#include "core/run/ScenesMgr.h"
#include "kit/SceneKit.h"
#include "minigames/game11/Game11Scene.h"

using namespace eng;

namespace {

constexpr float kFrame = 1.0f / 60;
// Past the platforms' layout and the first frames' sprite loads.
constexpr float kWarmUpSeconds = 0.2f;

// The stage on hard: the narrowest zone and the fastest needle.
struct Game : framebench::StageEngine {
    Game() : StageEngine("Game11", BuildGame11Scene) {
        engine.scenes().Register("GameOver", [] { scenekit::CreateFade(scenekit::CreateCanvas()); });
        DataMgr::Instance()->m_bDifficulty = true;
    }
    // A fresh stage once the last one's scene change has run out.
    void Restart() {
        while (ScenesMgr::Instance()->m_bSceneChanging) engine.Frame(kFrame);
        SceneManager::LoadScene("Game11");
        engine.RunSeconds(kWarmUpSeconds);
    }
};

// Play as the autoplayer plays it: the needle sweeping, four jumps with their pauses, the
// camera climbing, the clear. The jumps make the frames that allocate; the sweeps must not.
void BM_Game11PlayFrame(benchmark::State& state) {
    Game game;
    bot::BotInput finger;
    bot::Game11Solver solver;
    game.Restart();
    framebench::RunFrames(
        state,
        [&] {
            finger.BeginFrame();
            solver.Step(bot::Goal::Win, finger);
            game.engine.Frame(kFrame);
            return !ScenesMgr::Instance()->m_bSceneChanging;
        },
        [&] { game.Restart(); });
}
BENCHMARK(BM_Game11PlayFrame)->Unit(benchmark::kMicrosecond);

void BM_Game11SceneLoad(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        SceneManager::LoadScene("Game11");
        game.engine.Frame(kFrame);
    }
}
BENCHMARK(BM_Game11SceneLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
