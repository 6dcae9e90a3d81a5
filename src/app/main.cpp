// The desktop program: the game in a window, or headless for the bot and measurements. The
// browser build is the same program, its frames called by the page (web/page.js).
#include <unistd.h>

#include <csignal>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/AppOptions.h"
#include "app/SaveReport.h"
#include "app/Session.h"
#include "engine/Random.h"
#include "engine/backend/EngineHost.h"
#include "platform/Storage.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace {

#if defined(__EMSCRIPTEN__)
// The folder the page mounts on IndexedDB before the program starts (web/page.js).
constexpr const char* kBrowserDataFolder = "/data";
#endif

int Fail(const std::string& line, int status) {
    std::fprintf(stderr, "minigames: %s\n", line.c_str());
    return status;
}

void PrintLine(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// The screenshot folder is made up front, so a run never ends without its pictures.
std::string PrepareScreenshotFolder(const std::string& folder) {
    if (folder.empty()) return {};
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        return "cannot use the screenshot folder " + folder + ": " + (ec ? ec.message() : "not a folder");
    }
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return "cannot use the screenshot folder " + folder + ": " + std::generic_category().message(errno);
    }
    return {};
}

struct Loop {
    eng::EngineHost& host;
    Session& session;
    long frames = 0;
    int status = 0;  // the program's exit status, once the loop has ended

    // One frame; false once the session is over or the game quits.
    bool Step() {
        if (session.Done(frames) || !host.Step()) {
            status = session.Finish();
            return false;
        }
        ++frames;
        return true;
    }
};

void Run(Loop& loop) {
#if defined(__EMSCRIPTEN__)
    // Frames come from the browser's frame callback; main never returns, so the loop and
    // everything it refers to stay alive.
    emscripten_set_main_loop_arg(
        [](void* p) {
            if (!static_cast<Loop*>(p)->Step()) emscripten_cancel_main_loop();
        },
        &loop, 0, 1);
#else
    while (loop.Step()) {}
#endif
}

}  // namespace

int main(int argc, char** argv) {
    ParsedOptions parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) return Fail(parsed.error, 2);
    const AppOptions& options = parsed.options;
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    // A file-size limit (ulimit -f) would end the program at the write that passes it; ignored,
    // the write fails as on a full disk and is reported as such.
    std::signal(SIGXFSZ, SIG_IGN);
#if defined(__EMSCRIPTEN__)
    platform::Storage::UseFolder(kBrowserDataFolder);
#endif
    if (!options.dataDir.empty()) platform::Storage::UseFolder(options.dataDir);
    if (options.printSave) {
        const SaveReport report = ReadSaveReport();
        if (!report.error.empty()) return Fail("cannot read the save: " + report.error, 1);
        PrintLine(report.line);
        return 0;
    }
    // A data folder that cannot be written does not stop the game: it plays, says so on the
    // screen, and a headless session ends with status 1 (JsonMgr, Session::Finish).
    if (std::string error = PrepareScreenshotFolder(options.screenshotDir); !error.empty()) return Fail(error, 1);
    if (options.seed) eng::Random::FixSeed(*options.seed);

    eng::HostOptions host;
    host.window = !options.headless;
    eng::EngineHost engineHost(host);
    if (!engineHost.ok()) return Fail(engineHost.error(), 1);

    Session session(engineHost.engine(), options, PrintLine);
    if (std::string error = session.Prepare(); !error.empty()) return Fail(error, 2);
    session.Start();
    Loop loop{engineHost, session};
    Run(loop);
    eng::EngineHost::EndingProcess();
    return loop.status;
}
