// Frame cost of keeping the character balanced (Game10), update only (headless), with the heap
// allocations each steady frame makes, and the scene load.
#include "StageBench.h"

#include <memory>
#include <string>
#include <vector>

#include "bot/Game10Solver.h"
#include "engine/render/Sprite.h"
#include "kit/SceneKit.h"
#include "minigames/game10/Game10Scene.h"
#include "minigames/game10/Game10_Player.h"

using namespace eng;

namespace {

constexpr float kFrame = 1.0f / 60;
// Timed play starts half a second into the six-second stage and stops a second before its end.
constexpr float kIntoStage = 0.5f;
constexpr int kPlayFrames = 270;
constexpr float kSideLean = 10;

// Loading the scene and its first frame, where the figure sets up. With held_art the scene's
// own art stays decoded between the loads, so the figure is the building alone; without, each
// load decodes the art again, as it does after another scene.
void BM_Game10SceneLoadAndFirstFrame(benchmark::State& state, bool heldArt) {
    framebench::StageEngine game("Game10", BuildGame10Scene);
    std::vector<std::shared_ptr<Sprite>> held;
    if (heldArt) {
        for (const char* name : {"Background", "Dial", "Drum", "Fippa", "Needle", "Hint_Left", "Hint_Right",
                                 "Feet/Stand", "Feet/R0", "Feet/R1", "Feet/R2", "Feet/L0", "Feet/L1", "Feet/L2"}) {
            held.push_back(scenekit::Art(std::string("Game/Game10/") + name));
        }
    }
    for (auto _ : state) {
        SceneManager::LoadScene("Game10");
        game.engine.Frame(kFrame);
    }
}
BENCHMARK_CAPTURE(BM_Game10SceneLoadAndFirstFrame, decoding_art, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Game10SceneLoadAndFirstFrame, held_art, true)->Unit(benchmark::kMicrosecond);

// Balancing: the solver's finger pressing one half and the other, the figure turning and
// tipping, the feet stepping. The timed frames of a stage stop before its bar runs out, so no
// outcome falls inside the timing.
void BM_Game10BalancingFrame(benchmark::State& state) {
    framebench::StageEngine game("Game10", BuildGame10Scene);
    bot::Game10Solver solver;
    auto load = [&] {
        SceneManager::LoadScene("Game10");
        game.engine.RunSeconds(Game10_Player::kStartDelay + kIntoStage);
    };
    load();
    framebench::RunSolverFrames(state, game.engine, solver, kPlayFrames, load);
}
BENCHMARK(BM_Game10BalancingFrame)->Unit(benchmark::kMicrosecond);

// No finger: the figure tipping on by itself, its lean put on the other side each frame so
// that the feet switch every frame.
void BM_Game10TippingFrame(benchmark::State& state) {
    framebench::StageEngine game("Game10", BuildGame10Scene);
    Game10_Player* player = nullptr;
    auto load = [&] {
        SceneManager::LoadScene("Game10");
        game.engine.RunSeconds(Game10_Player::kStartDelay + kIntoStage);
        player = FindObjectOfType<Game10_Player>();
    };
    load();
    int frames = 0;
    framebench::RunFrames(
        state,
        [&] {
            player->transform().SetEulerAngles({0, 0, frames % 2 == 0 ? kSideLean : 360 - kSideLean});
            game.engine.Frame(kFrame);
            return ++frames % kPlayFrames != 0;
        },
        load);
}
BENCHMARK(BM_Game10TippingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
