#include "online/SdkFactory.h"

#include "engine/Log.h"
#include "online/HouseAdScreen.h"
#include "online/OnlineSettings.h"
#include "online/RankedBoardScreen.h"
#include "platform/BuildSettings.h"
#include "platform/Storage.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/gameservices/LocalGameServices.h"
#include "platform/gameservices/RemoteGameServices.h"

namespace {
// The local scores file; without a usable data folder the boards last as long as the process.
std::filesystem::path ScoresFile() {
    platform::StorageFolder data = platform::Storage::DataFolder();
    if (!data.status.ok()) {
        eng::Log::Warning("Leaderboard scores kept in memory only: " + data.status.message);
        return {};
    }
    return data.folder / platform::LocalGameServices::kScoresFileName;
}

// "origin" (a browser build's setting) is the page's own origin: its requests go to paths of
// the page's server.
constexpr std::string_view kPageOrigin = "origin";

std::unique_ptr<platform::GameServicesSdk> CreateRemoteGameServices(std::string server) {
    platform::RemoteGameServicesSettings settings;
    settings.server = server == kPageOrigin ? std::string() : std::move(server);
    settings.accountFile = platform::AccountFile::DefaultPath();
    settings.scoreBoard = std::string(build_settings::LEADERBOARD_TOP_SCORE);
    settings.stageBoard = std::string(build_settings::LEADERBOARD_TOP_STAGE);
    // A trailing "@" names the board of the current day (platform::RemoteGameServices::Boards).
    settings.boards = {{settings.scoreBoard, "leaderboard.best_score", true},
                       {settings.stageBoard, "leaderboard.best_stage", true},
                       {settings.scoreBoard + "@", "leaderboard.today", false}};
    return std::make_unique<platform::RemoteGameServices>(settings, std::make_unique<RankedBoardScreen>());
}
}  // namespace

std::unique_ptr<platform::AdsSdk> CreateAdsSdk() {
    const OnlineSettings& online = CurrentOnlineSettings();
    platform::LocalAdNetworkSettings settings;
    settings.fill = online.adsFill;
    settings.offline = online.adsOffline;
    return std::make_unique<platform::LocalAdNetwork>(settings, std::make_unique<HouseAdScreen>());
}

std::string ChosenServicesServer() {
    const std::string& chosen = ServicesServer();
    return chosen.empty() ? std::string(build_settings::SERVICES_URL) : chosen;
}

std::unique_ptr<platform::GameServicesSdk> CreateGameServicesSdk() {
    if (std::string server = ChosenServicesServer(); !server.empty()) return CreateRemoteGameServices(server);
    platform::LocalGameServicesSettings settings;
    settings.signInFail = CurrentOnlineSettings().signInFail;
    // The boards' titles are catalogue keys; the leaderboard screen shows them in the session's
    // language (a title that is no key shows as it is).
    settings.boards = {{std::string(build_settings::LEADERBOARD_TOP_SCORE), "leaderboard.best_score"},
                       {std::string(build_settings::LEADERBOARD_TOP_STAGE), "leaderboard.best_stage"},
                       {std::string(build_settings::LEADERBOARD_TOP_SCORE), "leaderboard.today", true}};
    settings.scoresFile = ScoresFile();
    return std::make_unique<platform::LocalGameServices>(settings, std::make_unique<RankedBoardScreen>());
}
