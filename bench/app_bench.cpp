// The program's costs: start-up to the first drawn frame of the logo and of the menu (in
// English and in Korean, whose faces are opened only when Korean is shown), the menu built
// again at both text sizes, a frame of the game-over scene, and, from real runs of the
// program, the time to its first frame, the peak memory of the drawn menu in either language
// and of a whole autoplayed session.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Session.h"
#include "core/run/DataMgr.h"
#include "core/save/PlayerSettings.h"
#include "engine/Log.h"
#include "engine/backend/EngineHost.h"
#include "engine/internal/SoftwareRenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "platform/Storage.h"
#include "ui/gameover/GameOverScene.h"

extern char** environ;

using namespace eng;

namespace {

std::filesystem::path BenchFolder(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / "minigames-app-bench" / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The program's own start: a headless host, the session of a bare command line, the logo.
struct Program {
    explicit Program(AppOptions options = {})
        : host(HostOptions{}), session(host.engine(), std::move(options), [](const std::string&) {}) {
        session.Prepare();
        session.Start();
    }
    void DrawnFrame() {
        host.Step();
        RenderSystem::Get().offscreen().Draw(RenderSystem::Get().BuildFrame());
    }
    EngineHost host;
    Session session;
};

void Quiet(const char* folder) {
    Log::SetPrintLevel(LogLevel::Error);
    platform::Storage::UseFolder(BenchFolder(folder));
}

// The real program, spawned. These run first: a spawned child starts in this process's address
// space until it executes the program, and the kernel counts that in the child's peak memory,
// so they must run while this process is still small.
struct ProcessRun {
    double seconds = 0;
    double peakRssMiB = 0;
    bool ok = false;
};

ProcessRun RunProgram(std::vector<std::string> args) {
    args.insert(args.begin(), std::string(MINIGAMES_BUILD_DIR) + "/minigames");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    ProcessRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        run.peakRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB on Linux
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&quiet);
    return run;
}

// The benchmarks' argument 0 and 1: the session's language.
constexpr const char* kLanguages[] = {"en", "ko"};

std::string LanguageOf(const benchmark::State& state) { return kLanguages[state.range(0)]; }

// Each iteration one run of the program, its wall time; the peak memory of the last run.
void TimeProgram(benchmark::State& state, const std::vector<std::string>& args) {
    ProcessRun run;
    for (auto _ : state) {
        run = RunProgram(args);
        if (!run.ok) state.SkipWithError("the program failed");
        state.SetIterationTime(run.seconds);
    }
    state.counters["peak_rss_MiB"] = run.peakRssMiB;
}

// Process start to exit after the first frame: an upper bound on start-up to the first frame.
void BM_ProcessToFirstFrame(benchmark::State& state) {
    const std::string data = BenchFolder("process").string();
    TimeProgram(state, {"--headless", "--frames", "1", "--lang", LanguageOf(state), "--data-dir", data});
}
BENCHMARK(BM_ProcessToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->DenseRange(0, 1);

// Process start to exit once the menu has been drawn with all its texts (its screenshot is
// taken at 1.2 s): the language's faces are open and their glyphs rendered.
void BM_ProcessToDrawnMenu(benchmark::State& state) {
    const std::string data = BenchFolder("menu-process").string();
    const std::string shots = BenchFolder("menu-shots").string();
    TimeProgram(state, {"--headless", "--frames", "200", "--screenshot", shots, "--lang", LanguageOf(state),
                        "--data-dir", data});
}
BENCHMARK(BM_ProcessToDrawnMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)->DenseRange(0, 1);

// Peak memory of a whole autoplayed session of 40 stages across every mini-game of the build.
void BM_WholeRunPeakMemory(benchmark::State& state) {
    const std::string data = BenchFolder("run").string();
    TimeProgram(state, {"--headless", "--autoplay=random", "--stages", "40", "--seed", "1", "--data-dir", data});
}
BENCHMARK(BM_WholeRunPeakMemory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StartUpToFirstLogoFrame(benchmark::State& state) {
    Quiet("logo");
    for (auto _ : state) {
        auto program = std::make_unique<Program>();
        program->DrawnFrame();
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToFirstLogoFrame)->Unit(benchmark::kMillisecond);

// The logo's one second of showing and the fade are the design, not start-up cost: the menu
// is loaded straight after the logo's first frame.
void BM_StartUpToFirstMenuFrame(benchmark::State& state) {
    Quiet("menu");
    AppOptions options;
    options.language = LanguageOf(state);
    for (auto _ : state) {
        auto program = std::make_unique<Program>(options);
        program->DrawnFrame();
        SceneManager::LoadScene("Main");
        program->DrawnFrame();
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
    PlayerSettings::Reset();  // the benchmarks after this one show the default language
}
BENCHMARK(BM_StartUpToFirstMenuFrame)->Unit(benchmark::kMillisecond)->DenseRange(0, 1);

// The menu built again and drawn, as the large-text switch and the language do it, at the normal
// text size (0) and with large text (1), where the texts that would not fit shrink back.
void BM_MenuBuiltAgainAndDrawn(benchmark::State& state) {
    Quiet("menu-again");
    Program program;
    program.DrawnFrame();
    PlayerChoices look = PlayerSettings::Current();
    look.largeText = state.range(0) != 0;
    PlayerSettings::Change(look);
    for (auto _ : state) {
        SceneManager::LoadScene("Main");
        program.DrawnFrame();
    }
    PlayerSettings::Reset();
}
BENCHMARK(BM_MenuBuiltAgainAndDrawn)->Unit(benchmark::kMillisecond)->DenseRange(0, 1);

// Frames of the game-over scene while the hearts and score count up after a clear; the scene
// is entered again, outside the timing, before it moves the run on.
void RunGameOverFrames(benchmark::State& state, bool draw) {
    Quiet("gameover");
    Program program;
    auto enter = [&] {
        DataMgr& data = *DataMgr::Instance();
        data.m_bDie = false;
        data.m_nHeart = 3;
        data.m_nStage = 7;
        SceneManager::LoadScene(kGameOverSceneName);
        program.host.engine().RunSeconds(1.7f);
    };
    enter();
    int frames = 0;
    for (auto _ : state) {
        program.host.Step();
        if (draw) RenderSystem::Get().offscreen().Draw(RenderSystem::Get().BuildFrame());
        if (++frames == 150) {
            state.PauseTiming();
            enter();
            frames = 0;
            state.ResumeTiming();
        }
    }
}

void BM_GameOverFrameUpdate(benchmark::State& state) { RunGameOverFrames(state, false); }
BENCHMARK(BM_GameOverFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_GameOverFrameSoftwareRendered(benchmark::State& state) { RunGameOverFrames(state, true); }
BENCHMARK(BM_GameOverFrameSoftwareRendered)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
