#pragma once
// Our own game services, standing in for the platform's on the desktop: sign-in takes a
// moment of real time (or always fails, when set so), scores are kept per board as the best
// one posted and stored in a small file of their own in the data folder, and the leaderboard
// screen is the one of the shared boards (a RankedBoardDisplay), showing this device's
// records: the player's own row on each board, today's board among them. Of the boards of the
// day only the latest day's are kept, so the file stays a few lines long.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gameservices/GameServicesSdk.h"
#include "platform/gameservices/RankedBoards.h"
#include "platform/gameservices/ScoresFile.h"
#include "platform/local/SdkClock.h"

namespace platform {

struct LocalBoard {
    std::string id;
    std::string title;   // a catalogue key
    bool daily = false;  // the board of the current UTC day: "<id>@<YYYY-MM-DD>"
};

struct LocalGameServicesSettings {
    bool signInFail = false;
    float signInSeconds = 0.5f;
    float reportSeconds = 0.2f;
    std::string playerName = "Player";
    std::vector<LocalBoard> boards;    // in the order the screen lists them
    std::filesystem::path scoresFile;  // empty: scores live only as long as the process
};

class LocalGameServices : public GameServicesSdk, public LeaderboardSource {
public:
    static constexpr const char* kScoresFileName = "Leaderboards.txt";
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;
    // A file with lines that do not read is kept under this suffix (then .1, .2, …).
    static constexpr const char* kUnreadableSuffix = ".unreadable";

    LocalGameServices(LocalGameServicesSettings settings, std::unique_ptr<RankedBoardDisplay> display);

    void SetDebugLogEnabled(bool enabled) override { debugLog_ = enabled; }
    void Activate() override;
    bool IsAuthenticated() const override { return authenticated_; }
    void Authenticate(std::function<void(bool success)> onDone) override;
    void ReportScore(int64_t score, std::string_view leaderboardId, std::function<void(bool success)> onDone) override;
    void ShowLeaderboardUI() override;

    std::string PlayerName() const override { return settings_.playerName; }
    std::vector<RankedBoard> Boards() const override;
    // A page of this device's records: the player alone, ranked first, or nobody yet.
    void ReadBoard(const std::string& boardId, BoardWindow window, std::function<void(BoardPage)> onPage) override;
    // A name belongs to an account on a server: here it is never changed.
    bool CanRename() const override { return false; }
    void Rename(const std::string& name, std::function<void(RenameAnswer)> onAnswer) override;

    // The best score posted to a board (nullopt: none yet).
    std::optional<int64_t> Best(std::string_view leaderboardId) const;

private:
    void Debug(const std::string& line) const;
    void LoadScores();
    void SaveScores();
    // The file is not to be written over this session.
    void HoldScores(const std::string& why);
    // A day's board posted to: the boards of earlier days are dropped.
    void ForgetOtherDays(std::string_view dayBoard);

    LocalGameServicesSettings settings_;
    std::unique_ptr<RankedBoardDisplay> display_;
    SdkClock clock_{"LocalGameServices"};
    ScoresFile::Scores best_;
    bool holdScores_ = false;
    bool storeFailed_ = false;  // the last write failed (said once)
    bool debugLog_ = false;
    bool authenticated_ = false;
    bool signingIn_ = false;
    std::vector<std::function<void(bool)>> waiting_;  // callers of a sign-in under way
};

}  // namespace platform
