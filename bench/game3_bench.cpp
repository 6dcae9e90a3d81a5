// Stack the monsters (Game3): the cost of a frame of play, update only (headless), with the
// heap allocations a steady frame makes, and the cost of loading the scene.
#include "FrameBench.h"
#include "bot/BotInput.h"
#include "bot/Game3Solver.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Screen.h"
#include "minigames/game03/Game3Scene.h"
#include "platform/Storage.h"
#include "services/LongLivedServices.h"

using namespace eng;

namespace {

constexpr float kFrame = 1.0f / 60;
// From just after the first monster is sent to just before the bar runs out, so no outcome
// (and no scene change) falls inside the timing.
constexpr float kWarmUpSeconds = 2.1f;
constexpr int kPlayFrames = 570;

// An engine with the long-lived services, quiet, at the design screen size.
struct Game {
    Game() {
        Log::SetPrintLevel(LogLevel::Error);
        platform::Storage::UseFolder(framebench::BenchFolder());
        Screen::SetSize(Screen::kDesignWidth, Screen::kDesignHeight);
        engine.scenes().Register("Boot", [] { CreateLongLivedServices(); });
        engine.scenes().Register("Game3", BuildGame3Scene);
        SceneManager::LoadScene("Boot");
    }
    Engine engine;
};

// Play as the autoplayer plays it: monsters sliding in, jumps, landings, clouds, the camera
// rising. Jumps and landings make the frames that allocate; the frames between them must not.
void BM_Game3PlayFrame(benchmark::State& state) {
    Game game;
    bot::BotInput finger;
    bot::Game3Solver solver;
    auto reload = [&] {
        SceneManager::LoadScene("Game3");
        game.engine.RunSeconds(kWarmUpSeconds);
    };
    reload();
    int frames = 0;
    framebench::RunFrames(
        state,
        [&] {
            finger.BeginFrame();
            solver.Step(bot::Goal::Win, finger);
            game.engine.Frame(kFrame);
            return ++frames % kPlayFrames != 0;
        },
        reload);
}
BENCHMARK(BM_Game3PlayFrame)->Unit(benchmark::kMicrosecond);

void BM_Game3SceneLoad(benchmark::State& state) {
    Game game;
    for (auto _ : state) SceneManager::LoadScene("Game3");
}
BENCHMARK(BM_Game3SceneLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
