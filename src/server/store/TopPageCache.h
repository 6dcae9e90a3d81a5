#pragma once
// The top page of each board window (the best 100 and the player count), kept for a second:
// the most read answer of all. This process's own reports drop a page they could change at
// once, so a player sees their own report on it; reports to another server process on the
// same database show within the second.
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "server/store/Store.h"

namespace srv {

class TopPageCache {
public:
    static constexpr int kPageSize = 100;
    static constexpr std::chrono::milliseconds kMaxAge{1000};

    // The first `limit` (≤ kPageSize) entries when a fresh page is kept.
    std::optional<Standing> Find(const std::string& board, const std::string& period, int limit);
    void Keep(const std::string& board, const std::string& period, const Standing& page);
    // A report of `value` to `board` (both windows): drops the pages it could enter.
    void Reported(const std::string& board, int64_t value);

private:
    struct Page {
        Standing standing;
        std::chrono::steady_clock::time_point takenAt;
    };
    std::mutex mutex_;
    std::map<std::string, std::map<std::string, Page>> pages_;  // board → period → page
};

}  // namespace srv
