// What a player feels over a whole autoplayed run: every frame timed from the update to the
// picture (the software renderer draws it off-screen, as the window does without a GPU),
// the longest frame and the 99th percentile, the frame of every scene change by scene, and
// the process's peak memory. Run one case per process for its peak memory to mean anything:
//   build/bench/bench/run_bench --benchmark_filter='BM_AutoplayedRun/40/0'
// (/1000/0 the same for a thousand stages). RUN_BENCH_SLOW=<ms> in the environment lists every
// frame longer than that, with its scene, on standard error. BM_OneGameLongPlay/9/10000 plays
// Game9 alone for 10,000 stages: the house ad's frame and the memory maps, first and last.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Session.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/backend/EngineHost.h"
#include "engine/internal/ImageLoaders.h"
#include "engine/internal/SoftwareRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "online/HouseAdScreen.h"
#include "platform/Storage.h"

using namespace eng;

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The main thread's processor time, page faults included: steadier than wall time on a machine
// that other programs keep busy.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// The process's peak resident set so far. Read every frame to tell the scene the peak was
// reached in: one system call, where opening /proc/self/statm each frame cost more than the
// game's own frame.
double PeakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB on Linux
}

struct RunFigures {
    std::vector<double> frames;                           // ms, every frame of the run
    std::map<std::string, std::vector<double>> loads;     // ms, the frame each scene was entered in
    std::map<std::string, std::vector<double>> loadsCpu;  // the same frames' processor time
    std::string fullestScene;                             // the scene the peak resident set was reached in
    double fullestMiB = 0;
    double longestMs = 0;
    std::string longestIn;  // where the longest frame was
};

// What a frame draws besides its update.
enum class Drawn { Nothing, List, Pixels };  // the draw list with its texts; that and the pixels
using FrameSeen = std::function<void(double ms)>;

// One session as `minigames --headless --autoplay=MODE --stages N --seed 1 [--only G]` plays it.
RunFigures PlayRun(long stages, Drawn draw, AutoplayMode mode = AutoplayMode::Random, std::optional<int> only = {},
                   const FrameSeen& seen = {}) {
    // A folder of this process's own: two runs side by side must not share (and delete) one.
    const auto data = std::filesystem::temp_directory_path() / ("minigames-run-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    platform::Storage::UseFolder(data);
    Log::SetPrintLevel(LogLevel::Error);
    Random::FixSeed(1);
    AppOptions options;
    options.headless = true;
    options.autoplay = mode;
    options.only = only;
    options.stages = stages;
    options.seed = 1;
    EngineHost host(HostOptions{});
    // Drawn, the texts share a frame and the next scene's art is decoded on the art's thread,
    // as they are in the window.
    if (draw != Drawn::Nothing) RenderSystem::Get().textBudget().SetLimit(EngineHost::kTextRenderBudget);
    if (draw == Drawn::Pixels) RegisterImageLoaders(AheadDecoding::OnThread);
    Session session(host.engine(), options, [](const std::string&) {});
    session.Prepare();
    session.Start();
    RunFigures figures;
    const char* slow = std::getenv("RUN_BENCH_SLOW");
    const double slowMs = slow != nullptr ? std::atof(slow) : 0;
    std::string scene = host.engine().activeScene().name();
    long frames = 0;
    while (!session.Done(frames)) {
        const Clock::time_point start = Clock::now();
        const double startCpu = ThreadCpuMs();
        if (!host.Step()) break;
        const Clock::time_point updated = Clock::now();
        Clock::time_point built = updated;
        if (draw != Drawn::Nothing) {
            const RenderFrame& frame = RenderSystem::Get().BuildFrame();
            built = Clock::now();
            if (draw == Drawn::Pixels) RenderSystem::Get().offscreen().Draw(frame);
        }
        const double ms = Ms(Clock::now() - start);
        figures.frames.push_back(ms);
        const std::string& now = host.engine().activeScene().name();
        const bool entered = now != scene;
        if (entered) {
            scene = now;
            figures.loads[scene].push_back(ms);
            figures.loadsCpu[scene].push_back(ThreadCpuMs() - startCpu);
        }
        if (ms > figures.longestMs) {
            figures.longestMs = ms;
            figures.longestIn = (entered ? "entering " : "playing ") + scene;
        }
        if (slow != nullptr && ms > slowMs) {
            std::fprintf(stderr, "frame %ld %.2f ms %s%s (update %.2f, draw list and texts %.2f, raster %.2f)\n",
                         frames, ms, entered ? "entering " : "in ", scene.c_str(), Ms(updated - start),
                         Ms(built - updated), Ms(Clock::now() - built));
        }
        if (const double rss = PeakRssMiB(); rss > figures.fullestMiB) {
            figures.fullestMiB = rss;
            figures.fullestScene = scene;
        }
        if (seen) seen(ms);
        ++frames;
    }
    session.Finish();
    std::filesystem::remove_all(data);
    return figures;
}

double Percentile(std::vector<double> v, double share) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(share * static_cast<double>(v.size())))];
}

// Arguments: stages, and 1 to draw every frame.
void BM_AutoplayedRun(benchmark::State& state) {
    RunFigures figures;
    for (auto _ : state) figures = PlayRun(state.range(0), state.range(1) != 0 ? Drawn::Pixels : Drawn::Nothing);
    state.counters["frames"] = static_cast<double>(figures.frames.size());
    state.counters["frame_p99_ms"] = Percentile(figures.frames, 0.99);
    state.counters["frame_max_ms"] = Percentile(figures.frames, 1.0);
    state.counters["frames_over_16.7ms"] = static_cast<double>(
        std::count_if(figures.frames.begin(), figures.frames.end(), [](double ms) { return ms > 16.7; }));
    double longestLoad = 0;
    for (const auto& [scene, loads] : figures.loads) {
        // The longest entry of each scene, and its median over the run.
        state.counters["load_" + scene + "_max_ms"] = Percentile(loads, 1.0);
        state.counters["load_" + scene + "_median_ms"] = Percentile(loads, 0.5);
        state.counters["load_" + scene + "_median_cpu_ms"] = Percentile(figures.loadsCpu[scene], 0.5);
        longestLoad = std::max(longestLoad, Percentile(loads, 1.0));
    }
    state.counters["load_max_ms"] = longestLoad;
    state.counters["peak_rss_MiB"] = PeakRssMiB();
    state.SetLabel("fullest in " + figures.fullestScene + ", longest frame " + figures.longestIn);
}
BENCHMARK(BM_AutoplayedRun)->Args({40, 0})->Args({1000, 0})->Args({10, 1})->Iterations(1)->Unit(benchmark::kSecond);

// How many memory maps the process has (lines of /proc/self/maps).
long MapCount() {
    std::FILE* f = std::fopen("/proc/self/maps", "r");
    if (f == nullptr) return 0;
    long lines = 0;
    for (int c; (c = std::fgetc(f)) != EOF;) lines += c == '\n';
    std::fclose(f);
    return lines;
}

// Long play of one mini-game, every stage won: its stages and the game-over scene between
// them, the house ad over it after every fifth stage. Each frame is updated and its draw list
// built (the new texts rendered), not rasterised. What must stay flat from the first stages
// to the last: the frame the ad opens in, the run's frames, and the process's memory maps.
// Arguments: the mini-game, stages.
void BM_OneGameLongPlay(benchmark::State& state) {
    std::vector<double> adFrames, maps, frames;
    for (auto _ : state) {
        bool adShown = false;
        PlayRun(state.range(1), Drawn::List, AutoplayMode::Win, static_cast<int>(state.range(0)), [&](double ms) {
            frames.push_back(ms);
            const bool shown = eng::Find(HouseAdScreen::kFullScreenName) != nullptr;
            if (shown && !adShown) {
                adFrames.push_back(ms);
                maps.push_back(static_cast<double>(MapCount()));
            }
            adShown = shown;
        });
    }
    // Medians of the first and the last tenth of the showings (and of the frames).
    auto tenth = [](const std::vector<double>& v, bool last) {
        const size_t n = std::max<size_t>(1, v.size() / 10);
        if (v.empty()) return 0.0;
        return last ? Percentile({v.end() - static_cast<long>(n), v.end()}, 0.5)
                    : Percentile({v.begin(), v.begin() + static_cast<long>(n)}, 0.5);
    };
    state.counters["ads"] = static_cast<double>(adFrames.size());
    state.counters["ad_frame_first_ms"] = tenth(adFrames, false);
    state.counters["ad_frame_last_ms"] = tenth(adFrames, true);
    state.counters["ad_frame_max_ms"] = Percentile(adFrames, 1.0);
    state.counters["maps_first"] = maps.empty() ? 0 : maps.front();
    state.counters["maps_last"] = maps.empty() ? 0 : maps.back();
    const size_t n = std::max<size_t>(1, frames.size() / 10);
    if (frames.size() > n) {
        state.counters["frame_p99_first_ms"] =
            Percentile({frames.begin(), frames.begin() + static_cast<long>(n)}, 0.99);
        state.counters["frame_p99_last_ms"] = Percentile({frames.end() - static_cast<long>(n), frames.end()}, 0.99);
    }
}
BENCHMARK(BM_OneGameLongPlay)->Args({9, 10000})->Args({9, 1500})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
