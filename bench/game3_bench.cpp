// Stack the monsters (Game3): the cost of a frame of play, update only (headless), with the
// heap allocations a steady frame makes, and the cost of loading the scene.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "bot/BotInput.h"
#include "bot/Game3Solver.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "minigames/game03/Game3Scene.h"
#include "platform/Storage.h"
#include "services/LongLivedServices.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// Every heap allocation of the program is counted here (malloc does the work).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

using namespace eng;

namespace {

constexpr float kFrame = 1.0f / 60;
// From just after the first monster is sent to just before the bar runs out, so no outcome
// (and no scene change) falls inside the timing.
constexpr float kWarmUpSeconds = 2.1f;
constexpr int kPlayFrames = 570;

std::filesystem::path BenchFolder() {
    auto dir = std::filesystem::temp_directory_path() / "minigames-bench";
    std::filesystem::create_directories(dir);
    return dir;
}

// An engine with the long-lived services, quiet, at the design screen size.
struct Game {
    Game() {
        Log::SetPrintLevel(LogLevel::Error);
        platform::Storage::UseFolder(BenchFolder());
        Screen::SetSize(Screen::kDesignWidth, Screen::kDesignHeight);
        engine.scenes().Register("Boot", [] { CreateLongLivedServices(); });
        engine.scenes().Register("Game3", BuildGame3Scene);
        SceneManager::LoadScene("Boot");
    }
    Engine engine;
};

// Play as the autoplayer plays it: monsters sliding in, jumps, landings, clouds, the camera
// rising. Reports the allocations per frame and the share of frames that make any (jumps and
// landings play sounds; the frames between them must not allocate).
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
    long allocations = 0;
    long allocatingFrames = 0;
    long total = 0;
    for (auto _ : state) {
        const long before = g_allocations.load(std::memory_order_relaxed);
        finger.BeginFrame();
        solver.Step(bot::Goal::Win, finger);
        game.engine.Frame(kFrame);
        const long made = g_allocations.load(std::memory_order_relaxed) - before;
        allocations += made;
        allocatingFrames += made > 0;
        ++total;
        if (++frames == kPlayFrames) {
            state.PauseTiming();
            reload();
            frames = 0;
            state.ResumeTiming();
        }
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(total);
    state.counters["allocating_frames"] = static_cast<double>(allocatingFrames) / static_cast<double>(total);
}
BENCHMARK(BM_Game3PlayFrame)->Unit(benchmark::kMicrosecond);

void BM_Game3SceneLoad(benchmark::State& state) {
    Game game;
    for (auto _ : state) SceneManager::LoadScene("Game3");
}
BENCHMARK(BM_Game3SceneLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
