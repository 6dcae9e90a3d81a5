#pragma once
// What the local game services draw their leaderboard screen with: every board with the
// player's best on it. The display closes itself when the player taps its close button.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct LeaderboardEntry {
    std::string title;
    bool hasScore = false;  // nothing posted to the board yet
    int64_t best = 0;
};

class LeaderboardDisplay {
public:
    virtual ~LeaderboardDisplay() = default;
    virtual void Show(const std::string& playerName, const std::vector<LeaderboardEntry>& boards) = 0;
};

}  // namespace platform
