// Frame costs of keying in the code (Game13) and of the aim-and-shoot toy, update only
// (headless), with the heap allocations each steady frame makes; and their scene loads.
#include "StageBench.h"
#include "bot/Game13Solver.h"
#include "core/run/DataMgr.h"
#include "engine/Input.h"
#include "kit/SceneKit.h"
#include "minigames/game13/Game13Scene.h"
#include "minigames/game13/Game13ToyScene.h"

using namespace eng;

namespace {

constexpr float kFrame = 1.0f / 60;

// Shots a finger fires: one press every this many frames, about twenty arrows in the air.
constexpr int kShotEvery = 8;
// Eleven of the twelve keys at the solver's pace of a key every eighth frame.
constexpr int kKeyingFrames = 11 * 8;
// The toy is loaded again this many frames after its count starts, before its bar runs out.
constexpr int kToyFrames = 480;

// The keypad's scene, the toy's, and a plain game-over scene for the stage to leave to.
struct Game : framebench::StageEngine {
    Game() : StageEngine("Game13", BuildGame13Scene) {
        engine.scenes().Register(kGame13ToySceneName, BuildGame13ToyScene);
        engine.scenes().Register("GameOver", [] { scenekit::CreateFade(scenekit::CreateCanvas()); });
    }
    void Load(const char* scene, float warmUp) {
        SceneManager::LoadScene(scene);
        engine.RunSeconds(warmUp);
    }
};

// Loading a scene and its first frame, where the controllers set up.
void BM_SceneLoadAndFirstFrame(benchmark::State& state, const char* scene) {
    Game game;
    for (auto _ : state) {
        SceneManager::LoadScene(scene);
        game.engine.Frame(kFrame);
    }
}
BENCHMARK_CAPTURE(BM_SceneLoadAndFirstFrame, Game13, "Game13")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneLoadAndFirstFrame, Toy, kGame13ToySceneName)->Unit(benchmark::kMicrosecond);

// The load as it usually comes in a run: after the game-over scene, with none of the scene's
// art still decoded.
void BM_Game13ColdLoadAndFirstFrame(benchmark::State& state) {
    Game bench;
    for (auto _ : state) {
        state.PauseTiming();
        SceneManager::LoadScene("GameOver");
        bench.engine.Frame(kFrame);
        bench.engine.resources().ReleaseUnused(0);
        state.ResumeTiming();
        SceneManager::LoadScene("Game13");
        bench.engine.Frame(kFrame);
    }
}
BENCHMARK(BM_Game13ColdLoadAndFirstFrame)->Unit(benchmark::kMicrosecond);

// Keying as the autoplayer keys: the right key tapped as fast as its finger goes, on the
// hardest band's twelve symbols with the bar counting; the stage is loaded again before the
// last key, so no outcome falls inside the timing.
void BM_Game13KeyingFrame(benchmark::State& state) {
    Game bench;
    bot::Game13Solver solver;
    auto reload = [&] {
        DataMgr::Instance()->m_nStage = 30;
        bench.Load("Game13", 0.05f);
    };
    reload();
    framebench::RunSolverFrames(state, bench.engine, solver, kKeyingFrames, reload);
}
BENCHMARK(BM_Game13KeyingFrame)->Unit(benchmark::kMicrosecond);

// Shooting: the pointer sweeping the sky and a shot every eighth frame.
void BM_Game13ToyShootingFrame(benchmark::State& state) {
    Game bench;
    auto reload = [&] { bench.Load(kGame13ToySceneName, 2.05f); };
    reload();
    int frames = 0;
    framebench::RunFrames(
        state,
        [&] {
            const float sweep = static_cast<float>(frames % 120) / 120.0f;
            const Vec2 at{Screen::width() * (0.3f + 0.6f * sweep), Screen::height() * 0.7f};
            if (frames % kShotEvery == 0)
                Input::InjectTouchDown(0, at);
            else if (frames % kShotEvery == 1)
                Input::InjectTouchUp(0, at);
            else
                Input::InjectMouseMove(at);
            bench.engine.Frame(kFrame);
            return ++frames % kToyFrames != 0;
        },
        reload);
}
BENCHMARK(BM_Game13ToyShootingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
