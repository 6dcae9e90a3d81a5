// What a player feels over a whole autoplayed run: every frame timed from the update to the
// picture (the software renderer draws it off-screen, as the window does without a GPU),
// the longest frame and the 99th percentile, the frame of every scene change by scene, and
// the process's peak memory. Run one case per process for its peak memory to mean anything:
//   build/bench/bench/run_bench --benchmark_filter='BM_AutoplayedRun/40/0'
// (/1000/0 the same for a thousand stages). RUN_BENCH_SLOW=<ms> in the environment lists every
// frame longer than that, with its scene, on standard error.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/Session.h"
#include "engine/Engine.h"
#include "engine/EngineHost.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RenderSystem.h"
#include "engine/internal/SoftwareRenderBackend.h"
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

// The resident set now, from /proc (statm counts pages).
double RssMiB() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    long pages = 0, resident = 0;
    if (f != nullptr) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB on Linux
}

struct RunFigures {
    std::vector<double> frames;                         // ms, every frame of the run
    std::map<std::string, std::vector<double>> loads;  // ms, the frame each scene was entered in
    std::map<std::string, std::vector<double>> loadsCpu;  // the same frames' processor time
    std::string fullestScene;                           // the scene the resident set was largest in
    double fullestMiB = 0;
    double longestMs = 0;
    std::string longestIn;                              // where the longest frame was
};

// One session as `minigames --headless --autoplay=random --stages N --seed 1` plays it.
RunFigures PlayRun(long stages, bool draw) {
    // A folder of this process's own: two runs side by side must not share (and delete) one.
    const auto data = std::filesystem::temp_directory_path() / ("minigames-run-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    platform::Storage::UseFolder(data);
    Log::SetPrintLevel(LogLevel::Error);
    Random::FixSeed(1);
    AppOptions options;
    options.headless = true;
    options.autoplay = AutoplayMode::Random;
    options.stages = stages;
    options.seed = 1;
    EngineHost host(HostOptions{});
    // Drawn, the texts share a frame as they do in the window.
    if (draw) RenderSystem::Get().textBudget().SetLimit(EngineHost::kTextRenderBudget);
    Session session(host.engine(), options, [](const std::string&) {});
    session.Prepare();
    session.Start();
    RunFigures figures;
    std::string scene = host.engine().activeScene().name();
    long frames = 0;
    while (!session.Done(frames)) {
        const Clock::time_point start = Clock::now();
        const double startCpu = ThreadCpuMs();
        if (!host.Step()) break;
        const Clock::time_point updated = Clock::now();
        Clock::time_point built = updated;
        if (draw) {
            const RenderFrame& frame = RenderSystem::Get().BuildFrame();
            built = Clock::now();
            RenderSystem::Get().offscreen().Draw(frame);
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
        if (std::getenv("RUN_BENCH_SLOW") != nullptr && ms > std::atof(std::getenv("RUN_BENCH_SLOW"))) {
            std::fprintf(stderr, "frame %ld %.2f ms %s%s (update %.2f, draw list and texts %.2f, raster %.2f)\n", frames,
                         ms, entered ? "entering " : "in ", scene.c_str(), Ms(updated - start), Ms(built - updated),
                         Ms(Clock::now() - built));
        }
        if (const double rss = RssMiB(); rss > figures.fullestMiB) {
            figures.fullestMiB = rss;
            figures.fullestScene = scene;
        }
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
    for (auto _ : state) figures = PlayRun(state.range(0), state.range(1) != 0);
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
BENCHMARK(BM_AutoplayedRun)
    ->Args({40, 0})
    ->Args({1000, 0})
    ->Args({10, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
