// The desktop program: the game in a window, or headless for the bot and measurements.
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/SceneTable.h"
#include "engine/EngineHost.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "platform/Storage.h"
#include "ui/logo/LogoScene.h"

namespace {

int Fail(const std::string& line, int status) {
    std::fprintf(stderr, "minigames: %s\n", line.c_str());
    return status;
}

bool LimitReached(const AppOptions& o, long frames) {
    if (o.frames && frames >= *o.frames) return true;
    return o.seconds && eng::Time::time() >= *o.seconds;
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
    if (!options.dataDir.empty()) platform::Storage::UseFolder(options.dataDir);
    platform::StorageFolder folder = platform::Storage::DataFolder();
    if (!folder.status.ok()) return Fail("cannot use the data folder: " + folder.status.message, 1);
    if (options.seed) eng::Random::FixSeed(*options.seed);

    eng::HostOptions host;
    host.window = !options.headless;
    eng::EngineHost engineHost(host);
    if (!engineHost.ok()) return Fail(engineHost.error(), 1);

    RegisterScenes(engineHost.engine().scenes());
    eng::SceneManager::LoadScene(kLogoSceneName);
    long frames = 0;
    while (!LimitReached(options, frames) && engineHost.Step()) ++frames;
    return 0;
}
