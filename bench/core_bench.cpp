// Run-core costs: writing and reading the save file, a Game0 frame, loading Game0.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/save/JsonMgr.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/internal/SoftwareRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "minigames/game00/Game0Scene.h"
#include "platform/Storage.h"
#include "services/LongLivedServices.h"

using namespace eng;

namespace {

// Times the save file's write and read, the Game0 scene load, and Game0 frames with and without
// software drawing. Each benchmark builds its own Game, which boots the services, and then works
// through the engine and its static managers. Set-up done before a benchmark's loop stays out of
// its figure.
std::filesystem::path BenchFolder() {
    auto dir = std::filesystem::temp_directory_path() / "minigames-bench";
    std::filesystem::create_directories(dir);
    return dir;
}

// An engine with the long-lived services, quiet, at the design screen size.
struct Game {
    Game() {
        Log::SetPrintLevel(LogLevel::Error);
        // The folder is chosen before the Boot scene creates the services below.
        platform::Storage::UseFolder(BenchFolder());
        Screen::SetSize(1080, 1920);
        engine.scenes().Register("Boot", [] { CreateLongLivedServices(); });
        engine.scenes().Register("Game0", BuildGame0Scene);
        SceneManager::LoadScene("Boot");
    }
    // Constructed before the constructor's body runs, so the body can already register and load
    // scenes.
    Engine engine;
};

void BM_SaveWrite(benchmark::State& state) {
    Game game;
    JsonMgr* json = JsonMgr::Instance();
    for (auto _ : state) json->Save();
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMicrosecond);

void BM_SaveLoad(benchmark::State& state) {
    Game game;
    JsonMgr* json = JsonMgr::Instance();
    for (auto _ : state) json->Load();
}
BENCHMARK(BM_SaveLoad)->Unit(benchmark::kMicrosecond);

void BM_Game0SceneLoad(benchmark::State& state) {
    Game game;
    // No frame runs between loads, so work left to the scene's first frame is not counted.
    for (auto _ : state) SceneManager::LoadScene("Game0");
}
BENCHMARK(BM_Game0SceneLoad)->Unit(benchmark::kMicrosecond);

// Frames of the answering phase (tent closed, timer counting); the scene is reloaded when
// its 5 s bar runs out, outside the timing.
void RunGame0Frames(benchmark::State& state, bool draw) {
    Game game;
    SceneManager::LoadScene("Game0");
    game.engine.RunSeconds(4.1f);
    int frames = 0;
    for (auto _ : state) {
        game.engine.Frame(1.0f / 60);
        // Both building the frame and drawing it are timed, so the two frame benchmarks differ by
        // their sum.
        if (draw) RenderSystem::Get().offscreen().Draw(RenderSystem::Get().BuildFrame());
        // 250 frames at 1/60 s are about 4.17 s, which ends inside the 5 s bar.
        if (++frames == 250) {
            state.PauseTiming();
            SceneManager::LoadScene("Game0");
            // The same run-up as before the loop, so each batch starts at the same point.
            game.engine.RunSeconds(4.1f);
            frames = 0;
            state.ResumeTiming();
        }
    }
}

void BM_Game0FrameUpdate(benchmark::State& state) { RunGame0Frames(state, false); }
BENCHMARK(BM_Game0FrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_Game0FrameSoftwareRendered(benchmark::State& state) { RunGame0Frames(state, true); }
BENCHMARK(BM_Game0FrameSoftwareRendered)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
