/*
 * Turns the parsed options into engine systems and global settings, then tells the caller when to
 * stop and with what exit status. The calls go in order: Prepare, Start once Prepare has returned
 * an empty string, Done as the frames pass, and Finish last. The recorder and the screenshot taker
 * are held as plain pointers set in Prepare; both are tested for null, as the taker exists only
 * with a screenshot folder.
 */
#include "app/Session.h"

#include <random>

#include "app/SaveProblemNotice.h"
#include "app/SceneTable.h"
#include "app/ScreenshotTaker.h"
#include "app/SessionOverrides.h"
#include "bot/Autoplayer.h"
#include "bot/RunRecorder.h"
#include "core/UnsavedProgress.h"
#include "core/run/ScenesMgr.h"
#include "core/save/JsonMgr.h"
#include "core/save/PlayerSettings.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/scene/SceneManager.h"
#include "online/OnlineSettings.h"
#include "platform/BackgroundWriter.h"
#include "ui/logo/LogoScene.h"

namespace {

bot::Mode BotMode(AutoplayMode mode) {
    switch (mode) {
        case AutoplayMode::Lose:
            return bot::Mode::Lose;
        case AutoplayMode::Random:
            return bot::Mode::Random;
        case AutoplayMode::Win:
            // Win leaves the switch for the return below, which also gives the function a value
            // for anything outside the enum.
            break;
    }
    return bot::Mode::Win;
}

}  // namespace

Session::Session(eng::Engine& engine, AppOptions options, PrintLine print)
    : engine_(engine), options_(std::move(options)), print_(std::move(print)) {}

std::string MissingMiniGame(const AppOptions& options, const eng::SceneManager& scenes) {
    // Checked in this order, so when both options name a missing mini-game the error is about
    // --only.
    for (const auto& [name, game] : {std::pair{"--only", options.only}, std::pair{"--practice", options.practice}}) {
        if (game && !scenes.Has(ScenesMgr::MiniGameSceneName(*game))) {
            return std::string(name) + ": this build has no mini-game " + ScenesMgr::MiniGameSceneName(*game);
        }
    }
    return {};
}

std::string Session::Prepare() {
    RegisterScenes(engine_.scenes());
    // The check asks the scene table, so the scenes must be registered first. It returns before
    // any system is added or online setting applied.
    if (std::string missing = MissingMiniGame(options_, engine_.scenes()); !missing.empty()) return missing;
    OnlineSettings online;
    if (options_.adsFill) online.adsFill = static_cast<float>(*options_.adsFill);
    online.adsOffline = options_.adsOffline;
    online.signInFail = options_.signinFail;
    ConfigureOnline(online);
    UseServicesServer(options_.servicesUrl);

    std::optional<PracticeStart> practice;
    if (options_.practice) practice = PracticeStart{*options_.practice, options_.band};
    engine_.AddSystem<SessionOverrides>(options_.hard, options_.only, practice);
    recorder_ = &bot::RunRecorder::Get();
    if (options_.autoplay) {
        bot::AutoplaySettings settings;
        settings.mode = BotMode(*options_.autoplay);
        settings.hard = options_.hard;
        // Without --seed each run draws a fresh one; a given seed, 0 included, is used as it is.
        settings.seed = options_.seed.value_or(std::random_device{}());
        engine_.AddSystem<bot::Autoplayer>(settings);
        // A line reports a stage as done: what it reports is on the disk before it is printed.
        recorder_->SetListener([this](const bot::StageResult& r) {
            platform::BackgroundWriter::Flush();
            print_(bot::RunRecorder::StageLine(r));
        });
    }
    if (!options_.screenshotDir.empty()) {
        screenshots_ = engine_.AddSystem<ScreenshotTaker>(options_.screenshotDir, options_.colourFilter);
    }
    engine_.AddSystem<SaveProblemNotice>();
    // The saves are written off the frame (platform/BackgroundWriter.h).
    engine_.AddSystem<platform::BackgroundWriter>();
    if (!options_.language.empty()) PlayerSettings::UseSessionLanguage(options_.language);
    return {};
}

// Loads by name, which works only after Prepare has registered the scenes.
void Session::Start() { eng::SceneManager::LoadScene(kLogoSceneName); }

bool Session::Done(long frames) const {
    // Whichever limit is reached first ends the run, and with none given it never ends here. With
    // 300 frames and 60 seconds asked for, frame 300 stops it even if only 5 s of game time have
    // passed.
    if (options_.frames && frames >= *options_.frames) return true;
    if (options_.seconds && eng::Time::time() >= *options_.seconds) return true;
    return options_.stages && recorder_ != nullptr && recorder_->stages() >= *options_.stages;
}

int Session::Finish() {
    platform::BackgroundWriter::Flush();  // the last saves on the disk, their outcomes known
    // Read after the flush: a last write that fails would otherwise be missed and the run reported
    // as saved.
    const std::string problem = UnsavedProgress::Cause();
    if (options_.autoplay && recorder_ != nullptr) {
        print_(recorder_->RunLine());
        if (!problem.empty()) print_(bot::RunRecorder::NotSavedLine(problem));
    }
    // The status does not depend on --autoplay: without it an unsaved run still returns 1, though
    // no line is printed here.
    return problem.empty() && (screenshots_ == nullptr || !screenshots_->failed()) ? 0 : 1;
}
