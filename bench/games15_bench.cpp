// Frame costs of dodging the stones (Game1) and dropping the apples (Game5), update only
// (headless), with the heap allocations a steady frame makes; and the cost of loading each.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "core/DataMgr.h"
#include "core/SceneKit.h"
#include "core/ScenesMgr.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "minigames/game01/Game1Scene.h"
#include "minigames/game05/Game5Scene.h"
#include "platform/Storage.h"
#include "services/LongLivedServices.h"

namespace {
std::atomic<long> g_news{0};
}  // namespace

// Every heap allocation of the program is counted here (malloc does the work).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_news.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

using namespace eng;

namespace {

constexpr float kFrame = 1.0f / 60;

// The game's services in a quiet engine at the design screen size, and the two stages on
// their hardest setting: twelve stones in flight, five stars or apples to get.
class Stage {
public:
    explicit Stage(const char* scene) : scene_(scene) {
        Log::SetPrintLevel(LogLevel::Error);
        const auto folder = std::filesystem::temp_directory_path() / "minigames-bench";
        std::filesystem::create_directories(folder);
        platform::Storage::UseFolder(folder);
        Screen::SetSize(Screen::kDesignWidth, Screen::kDesignHeight);
        engine_.scenes().Register("Boot", [] { CreateLongLivedServices(); });
        engine_.scenes().Register("GameOver", [] { scenekit::CreateFade(scenekit::CreateCanvas()); });
        engine_.scenes().Register("Game1", BuildGame1Scene);
        engine_.scenes().Register("Game5", BuildGame5Scene);
        SceneManager::LoadScene("Boot");
        DataMgr::Instance()->m_bDifficulty = true;
    }
    // A fresh stage, run past its opening (again if the stage is decided on the way); an
    // outcome first runs its scene change to the end.
    void Restart(float seconds) {
        do {
            while (Decided()) Frame();
            SceneManager::LoadScene(scene_);
            engine_.RunSeconds(seconds);
        } while (Decided() || SceneManager::GetActiveScene().name() != scene_);
    }
    void Frame() { engine_.Frame(kFrame); }
    static bool Decided() { return ScenesMgr::Instance()->m_bSceneChanging; }

private:
    const char* scene_;
    Engine engine_;
};

// Times one frame at a time (`step` injects what it will, then runs the frame) and counts
// the allocations; a decided stage is started again outside the timing.
template <typename Step>
void TimeFrames(benchmark::State& state, Stage& stage, float warmUp, Step step) {
    long frames = 0, news = 0, allocating = 0;
    stage.Restart(warmUp);
    for (auto _ : state) {
        const long before = g_news.load(std::memory_order_relaxed);
        step(frames);
        const long made = g_news.load(std::memory_order_relaxed) - before;
        news += made;
        allocating += made > 0;
        ++frames;
        if (Stage::Decided()) {
            state.PauseTiming();
            stage.Restart(warmUp);
            state.ResumeTiming();
        }
    }
    state.counters["allocs/frame"] = static_cast<double>(news) / static_cast<double>(frames);
    state.counters["allocating_frames"] = static_cast<double>(allocating) / static_cast<double>(frames);
}

void BM_SceneLoadAndFirstFrame(benchmark::State& state, const char* scene) {
    Stage stage(scene);
    for (auto _ : state) stage.Restart(kFrame);
}
BENCHMARK_CAPTURE(BM_SceneLoadAndFirstFrame, Game1, "Game1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SceneLoadAndFirstFrame, Game5, "Game5")->Unit(benchmark::kMicrosecond);

// From the last wave on (7 s in): twelve stones flying and wrapping, stars coming and
// fading, and a finger dragging the character round a circle in the lower half.
void BM_Game1DodgingFrame(benchmark::State& state) {
    Stage stage("Game1");
    TimeFrames(state, stage, 7.1f, [&stage](long frame) {
        const float a = static_cast<float>(frame) * 0.05f;
        const Vec2 at{540 + 300 * std::cos(a), 600 + 300 * std::sin(a)};
        if (frame % 120 == 0) Input::InjectTouchDown(0, at);
        else Input::InjectTouchMove(0, at);
        stage.Frame();
    });
}
BENCHMARK(BM_Game1DodgingFrame)->Unit(benchmark::kMicrosecond);

// The crane walking and humming, a tap every 31 frames letting an apple fall wherever the
// claw is, apples landing in the basket, on the plate or below the view.
void BM_Game5DroppingFrame(benchmark::State& state) {
    Stage stage("Game5");
    TimeFrames(state, stage, 0.6f, [&stage](long frame) {
        const Vec2 sky{540, 1300};
        if (frame % 31 == 0) Input::InjectTouchDown(0, sky);
        if (frame % 31 == 1) Input::InjectTouchUp(0, sky);
        stage.Frame();
    });
}
BENCHMARK(BM_Game5DroppingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
