#pragma once
// The operations the game uses from a game-services SDK: the local player's sign-in, score
// reports to a leaderboard by its identifier, and the leaderboard screen. Callbacks are
// delivered on the engine's main thread, from a frame.
#include <cstdint>
#include <functional>
#include <string_view>

namespace platform {

class GameServicesSdk {
public:
    virtual ~GameServicesSdk() = default;

    // The SDK's own log lines (sign-in attempts, reports) on or off.
    virtual void SetDebugLogEnabled(bool enabled) = 0;
    // Makes the SDK the game's social platform; called once, before any other call.
    virtual void Activate() = 0;

    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(std::function<void(bool success)> onDone) = 0;
    virtual void ReportScore(int64_t score, std::string_view leaderboardId,
                             std::function<void(bool success)> onDone) = 0;
    // Opens the screen listing every leaderboard.
    virtual void ShowLeaderboardUI() = 0;
};

}  // namespace platform
