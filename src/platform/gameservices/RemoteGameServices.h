#pragma once
// The game services on our own server (docs/services-api.md). Signing in makes an account at
// the first start and checks the stored one afterwards; reports are kept with the account
// until the server acknowledges them, so a post made offline is sent at the next sign-in
// (the server keeps the best, so sending one twice changes nothing). Requests go through an
// HttpTransport, off the frame; every callback comes on the main thread, from a frame.
//
// A request that gets no answer (or the server's 5xx) means the connection is lost: the player
// counts as signed out until the next sign-in, which a leaderboard tap makes. A report made
// while signed out is kept too (and answered false): the game only makes one then for the
// day's run, whose result must not be lost.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/gameservices/GameServicesSdk.h"
#include "platform/gameservices/HttpTransport.h"
#include "platform/gameservices/RankedBoards.h"
#include "platform/gameservices/ServicesAccount.h"
#include "platform/local/SdkClock.h"

namespace platform {

struct RemoteGameServicesSettings {
    // A slow server is given this long per request; past it the game goes on offline.
    static constexpr float kTimeoutSeconds = 4.0f;

    std::string server;                 // "http://host:port"; empty in the browser: the page's own origin
    std::filesystem::path accountFile;  // empty: the account lasts as long as the process
    float timeoutSeconds = kTimeoutSeconds;
    std::string scoreBoard;  // its reports carry the best stage, read from the stage board
    std::string stageBoard;
    std::vector<RankedBoard> boards;  // in the order the screen offers them
};

class RemoteGameServices : public GameServicesSdk, public LeaderboardSource {
public:
    // The players shown above and below the player's own row.
    static constexpr int kNeighbours = 1;
    static constexpr int kTopRows = 10;
    static constexpr const char* kOtherServerSuffix = ".other-server";

    RemoteGameServices(RemoteGameServicesSettings settings, std::unique_ptr<RankedBoardDisplay> display);
    ~RemoteGameServices() override;

    void SetDebugLogEnabled(bool enabled) override { debugLog_ = enabled; }
    void Activate() override;
    bool IsAuthenticated() const override { return authenticated_; }
    void Authenticate(std::function<void(bool success)> onDone) override;
    void ReportScore(int64_t score, std::string_view leaderboardId, std::function<void(bool success)> onDone) override;
    void ShowLeaderboardUI() override;

    std::string PlayerName() const override { return account_.name; }
    std::vector<RankedBoard> Boards() const override;
    void ReadBoard(const std::string& boardId, BoardWindow window, std::function<void(BoardPage)> onPage) override;
    void Rename(const std::string& name, std::function<void(RenameAnswer)> onAnswer) override;

    const ServicesAccount& account() const { return account_; }

private:
    using Handler = std::function<void(HttpAnswer)>;
    void Send(std::string method, std::string path, std::string body, Handler onAnswer);
    void Debug(const std::string& line) const;
    void SignUp();
    void KeepOtherServersAccount();
    void FinishSignIn(bool success);
    void Lose(const HttpAnswer& answer);
    void Store();
    void ScheduleFlush(float delaySeconds = 0);
    void Flush();
    void SendReport(const std::string& board, int64_t value);
    void Settle(const std::string& board, bool success);
    int64_t StageFor(const std::string& board) const;
    void ReadMe(const std::string& boardId, BoardWindow window, BoardPage page, std::function<void(BoardPage)> onPage);
    BoardPage Unavailable(const std::string& boardId, const HttpAnswer& answer) const;

    RemoteGameServicesSettings settings_;
    std::unique_ptr<RankedBoardDisplay> display_;
    SdkClock clock_{"RemoteGameServices"};
    AnswerInbox inbox_;
    std::unique_ptr<HttpTransport> transport_;
    ServicesAccount account_;
    bool writable_ = true;
    bool debugLog_ = false;
    bool authenticated_ = false;
    bool signingIn_ = false;
    bool flushScheduled_ = false;
    std::vector<std::function<void(bool)>> signInWaiting_;
    std::map<std::string, std::vector<std::function<void(bool)>>> reportWaiting_;  // by board
    std::set<std::string> inFlight_;                                               // boards with a report under way
};

}  // namespace platform
